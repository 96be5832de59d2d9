/*
 * Builds each template and scene that is not abstract and validates its components one by one.
 * `Findings::Try` wraps each address and, inside that, each component, so a failure is taken at
 * the smallest step it belongs to.
 */
#include "check_content/checks.h"
#include "platform/content/document.h"
#include "platform/engine.h"

namespace check {
namespace {

void CheckTree(Findings& findings, const AssetKind& kind, const std::string& address) {
    const Node document = content::ReadDocument(content::Require(kind, address));
    if (document.Get("abstract", false)) return;
    const Ref<SceneObject> root = content::BuildDormant(document, kind);
    // `true` takes in inactive objects too, since the tree is built dormant.
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(true)) {
        findings.Try([&] { component->Validate(); });
    }
    DestroyImmediate(root);
}

}  // namespace

void CheckTrees(Findings& findings) {
    for (const AssetKind& kind : {content::kTemplateKind, content::kSceneKind}) {
        for (const std::string& address : content::Addresses(kind)) {
            findings.Try([&] { CheckTree(findings, kind, address); });
        }
    }
}

}  // namespace check
