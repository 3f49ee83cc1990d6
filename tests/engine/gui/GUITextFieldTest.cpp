#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUITextFields : public GUITest {
protected:
    // A field at (10, 10, 200, 24) and a button below it that counts presses.
    void SetUpField(int maxLength, std::string start = "") {
        text = std::move(start);
        Probe("w", [this, maxLength] {
            GUI::SetNextControlName("name");
            text = GUI::TextField({10, 10, 200, 24}, text, maxLength);
            if (GUI::Button({10, 100, 80, 30}, "ok")) ++presses;
            if (Event::current().isKey()) keysBehind.push_back(Event::current().keyCode);
        });
    }
    static std::vector<Event> Typed(const std::u32string& s) {
        std::vector<Event> out;
        for (char32_t c : s)
            out.push_back(Key(0, c));
        return out;
    }
    static Event K(KeyCode k) { return Key(static_cast<int>(k)); }
    void Focus() { Events({Ev(EventType::MouseDown, {20, 20}), Ev(EventType::MouseUp, {20, 20})}); }
    static bool CaretDrawn() {
        const auto& l = Drawn().labels;
        return std::find(l.begin(), l.end(), "caret") != l.end();
    }

    std::string text;
    int presses = 0;
    std::vector<int> keysBehind;
};

TEST_F(GUITextFields, TypingAndBackspaceWorkByWholeCharacters) {
    SetUpField(20);
    Focus();
    EXPECT_EQ(GUI::GetNameOfFocusedControl(), "name");
    Events(Typed(U"héllo"));
    EXPECT_EQ(text, "h\xc3\xa9llo");
    Events({K(KeyCode::Backspace), K(KeyCode::Backspace), Key(0, 'p')});
    EXPECT_EQ(text, "h\xc3\xa9lp");
    // The caret moves by characters: Home, two rights, then Delete takes the "l".
    Events({K(KeyCode::Home), K(KeyCode::RightArrow), K(KeyCode::RightArrow), K(KeyCode::Delete)});
    EXPECT_EQ(text, "h\xc3\xa9p");
    Events({K(KeyCode::LeftArrow), Key(0, 'X'), K(KeyCode::End), Key(0, '!')});
    EXPECT_EQ(text, "hX\xc3\xa9p!");
    // Control characters and values that are no character are refused.
    Events({Key(0, 0x7), Key(0, 0xd800), Key(0, 0x110000)});
    EXPECT_EQ(text, "hX\xc3\xa9p!");
    // The focused field ate every key; the controls after it saw none.
    EXPECT_TRUE(keysBehind.empty());
}

TEST_F(GUITextFields, MaxLengthCountsCharactersAndALongerTextIsShownWholeButNotExtended) {
    SetUpField(5, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"); // four characters, eight bytes
    Focus();
    Events({K(KeyCode::End), Key(0, 'a'), Key(0, 'b')});
    EXPECT_EQ(text, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                    "a");
    World::Reset();
    GUISystem::Install();
    SetUpField(3, "abcdef");
    Focus();
    Events(Typed(U"x"));
    EXPECT_EQ(text, "abcdef");
    const auto& labels = Drawn().labels;
    EXPECT_NE(std::find(labels.begin(), labels.end(), "text:abcdef"), labels.end());
    // Drawn inside the field's padding, centred on its line: 6 characters of 7 by 14.
    bool drawn = false;
    for (const auto& q : Quads(Drawn()))
        if (q.texture == "text:abcdef") {
            drawn = true;
            EXPECT_TRUE(Near(q.rect, {14, 15, 42, 14})) << q.rect.x << " " << q.rect.y;
        }
    EXPECT_TRUE(drawn);
    Events({K(KeyCode::End), K(KeyCode::Backspace)});
    EXPECT_EQ(text, "abcde");
}

TEST_F(GUITextFields, FocusIsTakenByAClickAndDroppedByEscapeEnterOrAClickElsewhere) {
    SetUpField(0);
    Events(Typed(U"a")); // no focus: nothing typed, the keys go on
    EXPECT_EQ(text, "");
    EXPECT_EQ(keysBehind.size(), 1u);
    Focus();
    EXPECT_NE(GUI::keyboardControl, 0);
    EXPECT_TRUE(GUISystem::WantsText());
    Events({K(KeyCode::Escape)});
    EXPECT_EQ(GUI::keyboardControl, 0);
    EXPECT_FALSE(GUISystem::WantsText());
    Focus();
    Events({K(KeyCode::Return)});
    EXPECT_EQ(GUI::keyboardControl, 0);
    // A click on the button takes it and ends the edit.
    Focus();
    Events({Ev(EventType::MouseDown, {20, 110}), Ev(EventType::MouseUp, {20, 110})});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(GUI::keyboardControl, 0);
    EXPECT_EQ(GUI::GetNameOfFocusedControl(), "");
    // Focus by name.
    GUI::FocusControl("name");
    Frame({0, 0});
    EXPECT_EQ(GUI::GetNameOfFocusedControl(), "name");
    Events(Typed(U"z"));
    EXPECT_EQ(text, "z");
}

TEST_F(GUITextFields, CaretBlinksInRealTime) {
    SetUpField(0);
    Focus();
    std::vector<bool> shown;
    for (int i = 0; i < 8; ++i) {
        Engine::StepFrame(0.25f);
        shown.push_back(CaretDrawn());
    }
    EXPECT_NE(std::count(shown.begin(), shown.end(), true), 0);
    EXPECT_NE(std::count(shown.begin(), shown.end(), false), 0);
    // Typing shows it at once.
    Events(Typed(U"a"));
    EXPECT_TRUE(CaretDrawn());
}

TEST_F(GUITextFields, TextAreaWrapsAndEnterStartsALine) {
    std::string area = "one two three";
    Probe("w", [&] { area = GUI::TextArea({0, 0, 60, 200}, area, 0); });
    Events({Ev(EventType::MouseDown, {5, 5}), Ev(EventType::MouseUp, {5, 5})});
    Events({K(KeyCode::End), K(KeyCode::Return), Key(0, 'x')});
    // At 14 pixels a character is 7 wide: the 52 units inside the padding hold seven characters, so
    // End goes to the end of the wrapped line "one two".
    const auto& labels = Drawn().labels;
    std::vector<std::string> texts;
    for (const auto& l : labels)
        if (l.rfind("text:", 0) == 0) texts.push_back(l);
    EXPECT_EQ(area, "one two\nx three");
    EXPECT_EQ(texts, (std::vector<std::string>{"text:one two", "text:x three"}));
}

} // namespace
} // namespace bd::guitest
