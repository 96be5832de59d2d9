#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

class Text;

/// Types texts out, character by character, in game time. A scene with speech bubbles has one.
class TextWriter : public Component {
public:
    class TextWriterSingle {
    public:
        TextWriterSingle(Ref<Text> target, std::string text, float secondsPerCharacter, bool writesRest,
                         Callback<> whenComplete);

        /// One frame; true when the text is complete.
        bool Update();
        bool IsActive() const { return characterIndex < textToWrite.size(); }
        void WriteAllAndDestory();
        Ref<Text> GetUIText() const { return uiText; }

    private:
        Ref<Text> uiText;
        std::string textToWrite;
        size_t characterIndex = 0;  // in bytes, always between two characters
        float timePerCharacter;
        float timer = 0.0f;
        bool invisibleCharacter;  // the rest is written too, in white
        Callback<> onComplete;
    };
    using Writer = std::shared_ptr<TextWriterSingle>;

    static Writer AddWriter_Static(Ref<Text> uiText, std::string textToWrite, float timePerCharacter,
                                   bool invisibleCharacter, bool removeWriterBeforAdd, Callback<> onComplete);
    static void RemoveWriter_Static(Ref<Text> uiText) { instance->RemoveWriter(uiText); }
    Writer AddWriter(Ref<Text> uiText, std::string textToWrite, float timePerCharacter, bool invisibleCharacter,
                     Callback<> onComplete);
    void RemoveWriter(Ref<Text> uiText);

private:
    void Awake() override { instance = this; }
    void Update() override;

    static inline Ref<TextWriter> instance;
    std::vector<Writer> textWriterSngleList;
};
