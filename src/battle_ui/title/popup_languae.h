#pragma once

#include <array>

#include "battle_ui/title/title_panel.h"

class Button;

/// Lets the player choose the language for as long as the game runs.
class PopupLanguae : public TitleDialog {
public:
    /// One language's row.
    struct LangueParam {
        static void Describe(Schema<LangueParam>& schema);

        void UpdateActive(bool isActive) const;

        Ref<SceneObject> objActive;    // shown while the language is selected
        Ref<SceneObject> objInActive;  // shown otherwise
        bool IsActive = false;
        int index = 0;
    };

    static void Describe(Schema<PopupLanguae>& schema);

    void SetData() { Active(); }
    void OnClickFunction(int index);

private:
    enum Row { kEnglish, kJapanese, kKorean, kRowCount };

    void Start() override;

    std::array<LangueParam, kRowCount> langues;
    Ref<Button> btnClose;
    Ref<Button> btnKorea;
    Ref<Button> btnEnglish;
    Ref<Button> btnJapan;
};
