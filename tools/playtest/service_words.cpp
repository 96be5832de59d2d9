/*
 * Adds the command that opens a service's panel or asks for an advert. The name is looked up in a
 * table when the line is read, and the function found is called only when the action runs.
 */
#include "foundation/device/ads_manager.h"
#include "foundation/title/title.h"
#include "platform/services/services.h"
#include "playtest/run.h"

namespace playtest {

void AddServiceWords(Language& language) {
    language.AddCommand("show achievements | leaderboards | interstitial | rewarded | cloud",
                        [](Words& words) -> Action {
                            static const std::map<std::string, void (*)()> panels{
                                {"achievements", [] { services::games().ShowAchievements(); }},
                                {"leaderboards", [] { services::games().ShowLeaderboards(""); }},
                                {"interstitial", [] { AdsManager::Instance()->AdsShow(); }},
                                {"rewarded", [] { AdsManager::Instance()->AdsShowReward(); }},
                                {"cloud", [] { scene::FindComponent<Title>()->ShowCloudPopup(); }},
                            };
                            const auto found = panels.find(words.Take("a panel"));
                            // An unknown name is refused while the line is read, before the action
                            // exists.
                            if (found == panels.end()) throw Failure("there is no such panel");
                            return [show = found->second](Run& run) {
                                // The pointer can be copied freely because the table's lambdas
                                // capture nothing. The step gives the game a frame to respond.
                                show();
                                run.Step();
                            };
                        });
}

}  // namespace playtest
