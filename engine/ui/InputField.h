#pragma once
// A one-line text field: a press on it gives it the keyboard; while it has it, typed characters
// are added to its Text (up to characterLimit characters), Backspace takes the last one off, and
// Return or a press anywhere else lets the keyboard go. Its Text holds only what was typed, so a
// reader of the label never sees the caret or the placeholder.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Text;

class InputField final : public Component {
public:
    Ref<Text> textComponent;
    // Shown while the field is empty and does not have the keyboard ("Type your name").
    Ref<GameObject> placeholder;
    // Shown while the field has the keyboard.
    Ref<GameObject> caret;
    // Characters (not bytes); 0 means no limit.
    int characterLimit = 16;

    bool isFocused() const { return focused_; }
    void focus();
    void release();

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(PointerEvent& event) override;
    void update() override;

private:
    void type(const std::string& typed);
    void eraseLast();
    void showState();

    bool focused_ = false;
    // The input frame of the press that gave the field the keyboard, which must not take it back.
    std::int64_t focusFrame_ = -1;
};

}  // namespace engine
