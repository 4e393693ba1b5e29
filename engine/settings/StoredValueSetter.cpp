#include "engine/settings/StoredValueSetter.h"

#include "engine/compat/Charconv.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/settings/SettingsStore.h"

namespace engine {

TRACKSIDE_COMPONENT(StoredValueSetter) {
    t.field("key", &StoredValueSetter::key);
    t.op("SetInt", &StoredValueSetter::setInt);
    t.op("SetFloat", &StoredValueSetter::setFloat);
    t.op("SetString", &StoredValueSetter::setString);
    t.rule([](const StoredValueSetter& s, RuleReport& r) {
        if (s.key.empty()) r.fail("key", "must name a stored key");
    });
}

namespace {
std::string shortest(float v) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}
}  // namespace

template <class F>
void StoredValueSetter::write(F&& set, const std::string& shown) {
    SettingsStore* store = world().service<SettingsStore>();
    if (!store) return log().error(describe() + ": there is no settings store to write " + key + " to");
    // One line per write that committed, so a session's log shows when its choices were stored.
    // A write that failed is logged by the store, once per cause.
    if (set(*store).ok()) log().info("Stored " + key + " = " + shown);
}

void StoredValueSetter::setInt(int value) {
    write([&](SettingsStore& s) { return s.setInt(key, value); }, std::to_string(value));
}
void StoredValueSetter::setFloat(float value) {
    write([&](SettingsStore& s) { return s.setFloat(key, value); }, shortest(value));
}
void StoredValueSetter::setString(std::string value) {
    write([&](SettingsStore& s) { return s.setString(key, value); }, "\"" + value + "\"");
}

}  // namespace engine
