/*
 * Keeps an on-screen message in step with the settings store's unsaved cause. Enabling picks up
 * the store and draws once; after that each update compares the store's cause with the one last
 * shown and redraws only on a change.
 */
#include "game/shell/UnsavedNotice.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/StoredKeys.h"

namespace game {

std::string unsavedNoticeText(engine::StoreFailure cause) {
    if (cause == engine::StoreFailure::None) return {};
    return std::string("Progress is not being saved: ") + engine::playerWords(cause);
}

void UnsavedNotice::onEnable() {
    store_ = &storeOf(*this);
    // Drawn without comparing: shown_ begins as None, so a comparison would leave the scene's own
    // Notice state standing when nothing is wrong.
    show(store_.get()->unsavedCause());
}

void UnsavedNotice::update() {
    // One comparison a frame: the store keeps its cause, the notice what it shows.
    const engine::StoreFailure cause = store_.get()->unsavedCause();
    if (cause != shown_.get()) show(cause);
}

void UnsavedNotice::show(engine::StoreFailure cause) {
    shown_ = cause;
    if (NoticeText) NoticeText->text = unsavedNoticeText(cause);
    engine::setActive(Notice, cause != engine::StoreFailure::None);
}

TRACKSIDE_COMPONENT(UnsavedNotice) {
    t.field("Notice", &UnsavedNotice::Notice);
    t.field("NoticeText", &UnsavedNotice::NoticeText);
    t.rule([](const UnsavedNotice& n, engine::RuleReport& r) {
        if (!n.Notice) r.fail("Notice", "must name the notice shown while progress is not kept");
        if (!n.NoticeText) r.fail("NoticeText", "must name the text that says why");
    });
}

}  // namespace game
