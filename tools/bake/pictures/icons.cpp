/*
 * Copies the listed SVG picture into a temporary folder, then draws it from there once for each
 * listed size and writes every drawing as a square PNG.
 */
#include "bake/pictures/icons.h"

#include "platform/core/codec.h"
#include "platform/core/files.h"
#include "platform/core/temporary_folder.h"
#include "platform/render/picture.h"

namespace bake {

void BakeIcons(Job& job) {
    const Node list = job.ReadYaml(job.name());
    const std::string& picture = list["picture"].text();
    if (!picture.ends_with(".svg")) list["picture"].Fail("the icon is drawn from an SVG picture");
    const TemporaryFolder work;
    files::Write(work.path() / "icon.svg", job.ReadBytes(picture));
    // The slash is kept: "web/icons.yaml" gives "web/", so size 192 becomes "web/icon-192.png".
    // With no slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = job.name().substr(0, job.name().rfind('/') + 1);
    for (const Node& size : list["sizes"].items()) {
        const int pixels = size.As<int>();
        if (pixels < 16 || pixels > 1024) size.Fail("an icon is 16 to 1024 pixels wide");
        job.Write(fmt::format("{}icon-{}.png", folder, pixels),
                  Picture::Load(work.path() / "icon.svg", pixels, pixels).EncodePng());
    }
}

}  // namespace bake
