/*
 * Types into a name field through simulated input and checks who gets the keyboard and what text
 * results. A press on the field gives it focus and shows the caret, and Return or a press
 * elsewhere takes both away. The placeholder shows while the field is empty and unfocused. Results
 * are read from the text component that the field writes to.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

class NameField : public uitest::UiScene {
protected:
    NameField() {
        GameObject& box = rectObject("NameField", {0, 0}, {400, 60});
        box.setActive(false);  // filled in first, as a scene file fills it
        box.addComponent<Image>();
        field = &box.addComponent<InputField>();
        field->textComponent = &rectObject("Name", {0, 0}, {380, 60}, &box).addComponent<Text>();
        field->placeholder = &rectObject("Placeholder", {0, 0}, {380, 60}, &box);
        field->caret = &rectObject("Caret", {180, 0}, {4, 40}, &box);
        field->characterLimit = 5;
        box.setActive(true);
        frames(1);
    }
    const std::string& typed() const { return field->textComponent->text; }
    void type(const char* text) {
        input().typeText(text);
        frames(1);
    }
    // Press and release fall in separate frames, so the field sees the key go down before it comes
    // up.
    void press(Key key) {
        input().pressKey(key);
        frames(1);
        input().releaseKey(key);
        frames(1);
    }
    InputField* field;
    // Below the field, which spans y 330..390 around the centre of the screen.
    const Vec2 outside{640, 100};
};

TEST_F(NameField, TypingReachesTheFieldOnlyAfterAPressOnIt) {
    EXPECT_TRUE(field->placeholder->activeSelf());
    EXPECT_FALSE(field->caret->activeSelf());
    // Text typed without focus is dropped, not saved up: after the tap the field holds just "Ana".
    type("lost");
    EXPECT_EQ(typed(), "");

    tap(centre);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->caret->activeSelf());
    EXPECT_FALSE(field->placeholder->activeSelf());
    type("Ana");
    EXPECT_EQ(typed(), "Ana");
}

TEST_F(NameField, TheLimitCountsCharactersAndBackspaceTakesOneOff) {
    tap(centre);
    type("Z\xc3\xbcrich");  // six characters, one of them two bytes
    // The limit of 5 keeps Z, ü, r, i and c, which take six bytes, and drops the h. A limit
    // counted in bytes would have lost the c as well.
    EXPECT_EQ(typed(), "Z\xc3\xbcric");
    press(Key::Backspace);
    press(Key::Backspace);
    press(Key::Backspace);
    EXPECT_EQ(typed(), "Z\xc3\xbc");
    press(Key::Backspace);
    EXPECT_EQ(typed(), "Z") << "the two-byte character goes whole";
    press(Key::Backspace);
    // The first of these two takes the Z; the second meets an empty text and must leave it empty.
    press(Key::Backspace);
    EXPECT_EQ(typed(), "");
}

TEST_F(NameField, ReturnOrAPressElsewhereLetsTheKeyboardGo) {
    struct Case {
        const char* what;
        bool withReturn;
    };
    for (const Case& c : {Case{"Return", true}, Case{"a press elsewhere", false}}) {
        // The field keeps its text when it loses focus, so without this the second case would end
        // with "BoBo".
        field->textComponent->text.clear();
        tap(centre);
        type("Bo");
        if (c.withReturn)
            press(Key::Return);
        else
            tap(outside);
        EXPECT_FALSE(field->isFocused()) << c.what;
        EXPECT_FALSE(field->caret->activeSelf()) << c.what;
        EXPECT_FALSE(field->placeholder->activeSelf()) << c.what << ": the field holds a name";
        type("b");
        EXPECT_EQ(typed(), "Bo") << c.what;
    }
}

}  // namespace
