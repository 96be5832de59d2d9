/*
 * Plans every flow that is not `abstract` with each seed from 0 to 49, so that one which fails
 * becomes a finding.
 */
#include "check_content/checks.h"
#include "platform/content/document.h"
#include "platform/levelgen/level_plan.h"

namespace check {

void CheckFlows(Findings& findings) {
    constexpr int kSeeds = 50;
    for (const std::string& address : content::Addresses(LevelFlow::kKind)) {
        // One `Try` for each flow, so a failure ends its own seeds only.
        findings.Try([&] {
            if (content::ReadDocument(content::Require(LevelFlow::kKind, address)).Get("abstract", false)) return;
            const Asset<LevelFlow> flow = content::Load<LevelFlow>(address);
            for (int seed = 0; seed < kSeeds; ++seed) {
                RandomStream random(seed);
                PlanLevel(*flow, random);
            }
        });
    }
}

}  // namespace check
