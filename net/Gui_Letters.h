#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIContent.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "net/Letter.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class GameObject;
class OverGUICamera;

// The place of one cell of a letters grid, moved by tweens.
struct LetterAnim {
    Rect rect{};
};

// The inbox of gift letters (a life, gold or crystals each), made from "Gui_Letter" by the letters
// state. The cells run in snake order; new letters come into view one after another. A tapped letter
// plays its effect, is credited after a delay and leaves the grid, the others sliding into the gap;
// get-all fades the grid out and credits every letter. Other kinds of letters are left alone.
class Gui_Letters final : public Gui_WindowBase2 {
    BD_TYPE(Gui_Letters, Gui_WindowBase2)

public:
    // --- Set on the template
    int COUNT_LETTER_ON_ROW = 4;
    int COUNT_VIEW_ROW = 3;
    // Rows of the grid: oneRecordSize is the row pitch, scrollRect the visible area (client units).
    GuiScroller scroller;
    Color overColor = Color::White();
    std::string buttonStyle = "Button";
    // The first cell, inside the scroll area; the cell rectangles below are relative to a cell.
    Rect buttonRect{};
    TexturePtr podarokIcon;
    Rect podarokIconRect{};
    Rect avatarRect{};
    // Relative to the picture's position.
    TexturePtr avatarRamka;
    Rect avatarRamkaRect{};
    TextStyle nameStyle;
    Rect nameRect{};
    TextStyle valueStyle;
    Rect valueRect{};
    Color valueMainColor = Color::White();
    Color valueShadowColor = Color::Black();
    Vec2 shadowOffset{1, 1};
    TexturePtr letterLive;
    TexturePtr letterGold;
    TexturePtr letterCristals;
    Rect letterTypeRect{};
    GuiExButton getAllButton;
    Ease animateEaseType = Ease::Linear;
    // Where in a cell the click effect plays.
    Vec2 psPos{};
    float effectTime = 0.5f;
    float allEffectTime = 1.5f;
    float allAlfaTime = 0.5f;
    Ref<OverGUICamera> overGuiRoot;
    std::string clickPS;
    std::string allEffectPS;
    float timeLetterOut = 1;
    Ease easeTypeLetter = Ease::OutCubic;
    float checkAvatarTime = 3;

    // --- Run time
    // The profile's gift letters, in its order.
    std::vector<Letter> letters;
    // One per letter: text " ", tooltip "letterButton" and the index; none once the grid is gone.
    std::optional<std::vector<GUIContent>> lettersButtons;
    std::vector<std::string> lettersTooltips;
    std::vector<TexturePtr> avatars;
    std::vector<std::unique_ptr<LetterAnim>> letAnim;
    float animatePeriod = 0.3f;
    int animateLoop = 3;
    float alpha = 1;
    int addedIndex = -1;
    float effectTimer = 0;
    float sendAllTimer = 0;
    float checkAvatarTimer = 0;
    bool alreadySend = false;
    bool showAllEffect = false;
    int letterToProcessInMainThread = -1;
    int goldAdd = 0;
    int cristallAdd = 0;
    int countRows = 0;

    // Picture addresses by social id: the first letter of each sender gets its picture.
    void GetUsersInfoHandler(const std::map<std::string, std::string>& result);
    // The value text of a letter: "+1" for a life, "+" and the amount for gold and crystals.
    std::string getLetterValue(const Letter& letter) const;
    TexturePtr getLetterTypeTexture(CommandProcessor::LETTER_TYPE type) const;
    // The gold or crystals a letter brings.
    int LetterAmount(const Letter& letter) const;
    // Starts the get-all delay.
    void ProcessLetters();
    void Return();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClientRect() override;
    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

private:
    void Init();
    void UpdateStyles();
    void CalcLetterAnim(bool firstTime);
    void LoadAvatars();
    void AnimateAdded();
    void OnComplete();
    void GuiLetters();
    void DrawLetters();
    void DrawCell(size_t i, Rect r);
    GameObject* PlayFx(Vec2 guiPos, const std::string& fx);
    // Credits one letter.
    void ProcessLetter(const Letter& letter);
    void ProcessLetterMainThread();
    void ProcessLettersMainThread();
    // Credits every letter of the window and takes them out of the profile.
    void CreditAll();
    void UpdateRows();
    // A point of the client area on the screen (native GUI units).
    Vec2 ToScreen(Vec2 clientPoint) const;
};

// The profile's letter that `letter` copies: the first with its sender, kind, name and value.
Letter* FindProfileLetter(const Letter& letter);
// Takes that letter out of the profile's list.
void RemoveProfileLetter(const Letter& letter);

} // namespace bd
