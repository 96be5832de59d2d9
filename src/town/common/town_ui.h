#pragma once

// What the town's screens have in common.

#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/services/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace town {

using ::Localized;
using ::Show;

void Show(Ref<SceneObject> object, bool shown = true);

/// "x3"
std::string Times(int count);
/// "3/5"
std::string OutOf(int part, int whole);
/// 0 when `whole` is.
float Share(float part, float whole);

/// Through the content loader: the image is empty until the picture arrives, and stays so when it fails to.
void LoadPicture(Ref<Image> image, std::string address, Callback<> onLoaded = nullptr);
void ReleasePicture(Ref<Image> image);

/// Returns `possible`, and plays the error sound when it is false.
bool Allow(bool possible);
/// Takes the diamonds, or plays the error sound, says what is missing and returns false.
bool PayDiamonds(int price);

/// Greys a buy button and its price while the price is out of reach. The button still answers, with what is missing.
class PriceLook {
public:
    void Show(Ref<Button> button, Ref<Text> price, bool affordable);

private:
    std::optional<Color> m_plate;  // as the template has them
    std::optional<Color> m_price;
};

template <class Popup>
Ref<Popup> Open() {
    return PopupUI::Instance()->GetPanel<Popup>();
}

/// Entry `index` of a list that only grows, shown. The template stays hidden.
template <class Entry>
Ref<Entry> EntryAt(std::vector<Ref<Entry>>& entries, size_t index, Ref<Entry> original, Ref<Transform> parent) {
    Show(original, false);
    while (entries.size() <= index) entries.push_back(Instantiate(original, {.parent = parent}));
    Show(entries[index]);
    return entries[index];
}

/// Shows a spare entry, or a new one, and queues it as shown. The template stays hidden.
template <class Entry>
Ref<Entry> TakeEntry(std::queue<Ref<Entry>>& spare, std::queue<Ref<Entry>>& shown, Ref<Entry> original,
                     Ref<Transform> parent) {
    Show(original, false);
    if (spare.empty()) spare.push(Instantiate(original, {.parent = parent}));
    const Ref<Entry> entry = spare.front();
    spare.pop();
    shown.push(entry);
    entry->transform()->SetAsLastSibling();
    Show(entry);
    return entry;
}

template <class Entry>
void ReturnEntries(std::queue<Ref<Entry>>& spare, std::queue<Ref<Entry>>& shown) {
    for (; !shown.empty(); shown.pop()) {
        Show(shown.front(), false);
        spare.push(shown.front());
    }
}

}  // namespace town
