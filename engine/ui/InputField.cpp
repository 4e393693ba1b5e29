/*
 * Edits a Text's string in place while the field has the keyboard, and shows or hides the
 * placeholder and caret to match. After focus(), update() handles the frame's input in a fixed
 * order: a press elsewhere, typed characters, Backspace, Return. Edits and focus changes made
 * while enabled end in showState(), which works out both helper objects afresh.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
bool startsCharacter(char c) {
    // The two bytes of "é" are C3 and A9: C3 masks to C0 and starts a character, A9 masks to 80
    // and continues it.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

int characterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) count += startsCharacter(c) ? 1 : 0;
    return count;
}

void show(const Ref<GameObject>& object, bool visible) {
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

}  // namespace

void InputField::focus() {
    focused_ = true;
    if (const auto* input = world().service<Input>()) focusFrame_ = input->frame();
    showState();
}

void InputField::release() {
    focused_ = false;
    showState();
}

void InputField::onEnable() {
    showState();
}

void InputField::onDisable() {
    focused_ = false;
}

void InputField::onPointerDown(PointerEvent&) {
    focus();
}

void InputField::update() {
    if (!focused_) return;
    const auto* input = world().service<Input>();
    if (!input) return;
    // The press that gave focus can still read as down in this frame; without the frame check it
    // would release the field at once.
    if (input->pointerDown() && input->frame() != focusFrame_) {
        release();
        return;
    }
    type(input->typedText());
    if (input->keyDown(Key::Backspace)) eraseLast();
    if (input->keyDown(Key::Return)) release();
}

void InputField::type(const std::string& typed) {
    if (typed.empty() || !textComponent) return;
    std::string& text = textComponent->text;
    // Without a limit the byte count serves as room, since there are never more characters than
    // bytes. With a limit of 16 and 14 characters held, typing "abc" adds only "ab".
    int room = characterLimit > 0 ? characterLimit - characterCount(text) : int(typed.size());
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i + 1;
        while (end < typed.size() && !startsCharacter(typed[end])) ++end;
        if (room-- <= 0) break;
        text.append(typed, i, end - i);
        i = end;
    }
    showState();
}

void InputField::eraseLast() {
    if (!textComponent) return;
    std::string& text = textComponent->text;
    // Bytes come off until a starting byte has gone, so "aé" loses A9, then C3, and "a" remains.
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (startsCharacter(last)) break;
    }
    showState();
}

void InputField::showState() {
    const bool empty = !textComponent || textComponent->text.empty();
    show(placeholder, empty && !focused_);
    show(caret, focused_);
}

TRACKSIDE_COMPONENT(InputField) {
    t.field("textComponent", &InputField::textComponent);
    t.field("placeholder", &InputField::placeholder);
    t.field("caret", &InputField::caret);
    t.field("characterLimit", &InputField::characterLimit);
    t.op("focus", &InputField::focus);
    t.op("release", &InputField::release);
    t.rule([](const InputField& f, RuleReport& r) {
        if (!f.textComponent) r.fail("textComponent", "must name the Text that holds what is typed");
        if (f.characterLimit < 0) r.fail("characterLimit", "must be 0 (no limit) or more");
    });
}

}  // namespace engine
