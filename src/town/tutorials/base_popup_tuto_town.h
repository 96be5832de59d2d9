#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "foundation/common/common_define.h"

class UISlotTutoChat;

/// Base of the popups that show a conversation as a rising column of speech bubbles, one for each tap.
class BasePopupTutoTown : public BasePopup {
public:
    struct TextMessage {
        static void Describe(Schema<TextMessage>& schema);

        std::string strText;  // a key of the interface table
        CommonDefine::CharacterType eType{};
    };

    static void Describe(Schema<BasePopupTutoTown>& schema);
    void Validate() const override;

    /// Begins at the first line.
    virtual void SetData();
    /// Adds the next line below the others.
    void AddSlot();
    /// Shows the popup with the next line alone.
    void ReOpen();

    /// The caller shows the bubble.
    Ref<UISlotTutoChat> CreateSlot(std::string_view text, CommonDefine::CharacterType eType);
    void ChatMove();
    void HideMessage();

protected:
    void Start() override;

    virtual void OnClickNext() = 0;
    bool IsLastLine() const { return m_index >= m_strTexMax - 1; }
    /// Shows a button that the line waits for; the sign that a tap goes on leaves until the next line.
    void AwaitButton(Ref<Button> button);
    /// Shakes the button that the line waits for, if it shows; says whether it did.
    bool NudgeAwaited();

    std::vector<TextMessage> textMessages;
    int m_index = 0;  // the line shown last
    int m_strTexMax = 0;

private:
    void ShowLine(int index);

    Ref<UISlotTutoChat> leftSlot;  // the fighter's
    Ref<UISlotTutoChat> rightSlot;
    Ref<Transform> trGrid;
    Ref<Button> btnNextText;
    Ref<SceneObject> objLastLine;  // says, with the last line, what the tap after it will do
    Ref<SceneObject> objMore;      // says that a tap shows the next line
    Ref<Button> m_awaited;
    Tween m_nudge;
    std::deque<Ref<UISlotTutoChat>> m_queueSlotChat;  // oldest first
};
