/*
 * Binds the small parts of the town screen to their scene fields and works out which buttons are
 * locked. The two LockCheck methods read the account's progress and store the outcome, one in the
 * lock object's active state and one in m_IsOpen. IsOpen only reads that outcome, so LockCheck has
 * to run again after progress or the selected chapter changes.
 */
#include "town/lobby/lobby_parts.h"

#include "town/common/town_ui.h"
#include "town/stages/ui_panel_popup_stagelist.h"

namespace {
constexpr float kSelectedChapterSize = 80.0f;
constexpr float kOtherChapterSize = 120.0f;
}  // namespace

void UILobbyBtn::Describe(Schema<UILobbyBtn>& schema) {
    schema.Required("curState", &UILobbyBtn::curState);
    schema.Required("btnImage", &UILobbyBtn::btnImage);
    schema.Required("objLock", &UILobbyBtn::objLock);
    schema.Required("objActive", &UILobbyBtn::objActive);
}

void UILobbyBtn::LockCheck() {
    // Any tab other than ITEMDUNGEON has its lock hidden here, whatever the progress.
    objLock->SetActive(curState == STATE_LOBBY::ITEMDUNGEON && !UserData::IsStageOpen(0, 1));
}

void UILobbyBtnBattleStart::Describe(Schema<UILobbyBtnBattleStart>& schema) {
    schema.Required("imageOpen", &UILobbyBtnBattleStart::imageOpen);
    schema.Required("imageLock", &UILobbyBtnBattleStart::imageLock);
    schema.Required("imageSprite", &UILobbyBtnBattleStart::imageSprite);
}

void UILobbyBtnBattleStart::LockCheck() {
    const int chapter = UserData::s_SelectChapter;
    // Chapter 0 needs nothing. Chapter 2 asks for the last stage of chapter 1. A negative number
    // or one from kChapterCount up counts as locked, and the progress is then not looked up.
    m_IsOpen = chapter == 0 || (chapter > 0 && chapter < UILobby::kChapterCount &&
                                UserData::IsStageOpen(chapter - 1, UIPanelPopupStagelist::m_maxStage));
    imageSprite->sprite(m_IsOpen ? imageOpen : imageLock);
}

void UILobbyStage::Describe(Schema<UILobbyStage>& schema) {
    schema.Required("StrAproAniName", &UILobbyStage::StrAproAniName);
    schema.Required("StrAishaAniName", &UILobbyStage::StrAishaAniName);
    schema.Required("TrAproPos", &UILobbyStage::TrAproPos);
    schema.Required("TrAishaPos", &UILobbyStage::TrAishaPos);
}

void UILobbyStageBtn::Describe(Schema<UILobbyStageBtn>& schema) {
    schema.Required("imagBtn", &UILobbyStageBtn::imagBtn);
}

void UILobbyStageBtn::Active(bool isActive) {
    imagBtn->rectTransform()->sizeDelta(Vector2(isActive ? kSelectedChapterSize : kOtherChapterSize));
}

void UISlotToggle::Describe(Schema<UISlotToggle>& schema) {
    schema.NeverPlaced("one of the town's spare pieces: it has no behaviour and nothing shows it");
    schema.Optional("eMenuType", &UISlotToggle::eMenuType);
    schema.Optional("Title", &UISlotToggle::Title);
}
