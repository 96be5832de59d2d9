#pragma once

#include "platform/ui/graphic.h"

/// The graphic's colour over its rectangle, its opacity changing from the bottom edge to the top through evenly spaced
/// steps: a shade that darkens what lies behind a caption. It reads no picture, which counts where a shade spans much
/// of the screen and the driver draws in software.
class Shade : public Graphic {
public:
    static void Describe(Schema<Shade>& schema);

protected:
    void OnPopulateMesh(VertexBuilder& builder) override;

private:
    std::vector<float> m_opacities{0.0f, 1.0f};  // shares of the colour's opacity, the first at the bottom edge
};
