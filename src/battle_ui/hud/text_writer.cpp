/*
 * Types texts into labels as game time passes. Each writer keeps its label, its text and a byte
 * position; the component updates its writers once a frame and drops one when its text is complete
 * or its label is gone. The completion callback runs last and may add a new writer. The static
 * calls use the instance that Awake sets, so they must come after it.
 */
#include "battle_ui/hud/text_writer.h"

#include "foundation/common/utility.h"
#include "platform/ui/text.h"

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: of C3 A9 only A9 gives 0x80
// here.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

TextWriter::TextWriterSingle::TextWriterSingle(Ref<Text> target, std::string text, float secondsPerCharacter,
                                               bool writesRest, Callback<> whenComplete)
    : uiText(target),
      textToWrite(std::move(text)),
      timePerCharacter(secondsPerCharacter),
      invisibleCharacter(writesRest),
      onComplete(std::move(whenComplete)) {}

bool TextWriter::TextWriterSingle::Update() {
    // The timer starts at 0, so without this a first frame in which no time passes would still
    // write a character.
    if (Clock::deltaTime() == 0.0f) return false;
    // A long frame writes several characters: at 0.05 seconds each, a first frame of 0.12 takes
    // the timer through -0.12, -0.07 and -0.02 to 0.03, which writes three.
    for (timer -= Clock::deltaTime(); timer <= 0.0f && IsActive(); timer += timePerCharacter) {
        do ++characterIndex;
        while (IsActive() && ContinuesCharacter(textToWrite[characterIndex]));
    }
    const std::string written = textToWrite.substr(0, characterIndex);
    uiText->text(invisibleCharacter ? written + "<color=white>" + textToWrite.substr(characterIndex) + "</color>"
                                    : written);
    if (IsActive()) return false;
    Utility::SafeInvoke(std::exchange(onComplete, nullptr));
    return true;
}

void TextWriter::TextWriterSingle::WriteAllAndDestory() {
    uiText->text(textToWrite);
    characterIndex = textToWrite.size();
    // Before the callback, or a line that it starts on this label would be removed as well. The
    // caller must hold a Writer of its own, since the list gives up its share here and onComplete
    // is still read afterwards.
    RemoveWriter_Static(uiText);
    Utility::SafeInvoke(std::exchange(onComplete, nullptr));
}

TextWriter::Writer TextWriter::AddWriter_Static(Ref<Text> uiText, std::string textToWrite, float timePerCharacter,
                                                bool invisibleCharacter, bool removeWriterBeforAdd,
                                                Callback<> onComplete) {
    if (removeWriterBeforAdd) RemoveWriter_Static(uiText);
    return instance->AddWriter(uiText, std::move(textToWrite), timePerCharacter, invisibleCharacter,
                               std::move(onComplete));
}

TextWriter::Writer TextWriter::AddWriter(Ref<Text> uiText, std::string textToWrite, float timePerCharacter,
                                         bool invisibleCharacter, Callback<> onComplete) {
    return textWriterSngleList.emplace_back(std::make_shared<TextWriterSingle>(
        uiText, std::move(textToWrite), timePerCharacter, invisibleCharacter, std::move(onComplete)));
}

void TextWriter::RemoveWriter(Ref<Text> uiText) {
    // The callbacks of the removed writers are not run.
    std::erase_if(textWriterSngleList, [&](const Writer& writer) { return writer->GetUIText() == uiText; });
}

void TextWriter::Update() {
    // A copy: a completion may start the next line.
    for (const Writer& writer : std::vector(textWriterSngleList)) {
        if (!writer->GetUIText() || writer->Update()) std::erase(textWriterSngleList, writer);
    }
}
