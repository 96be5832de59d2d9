#pragma once

#include "platform/engine.h"

class UIPopulateMesh;
struct Sprite;
struct VertexBuilder;

/// Draws the navigation mesh from above, as a flat graphic with one pixel for each metre.
class testNavMap : public Component {
public:
    static void Describe(Schema<testNavMap>& schema);

    /// The point at these shares of its rectangle.
    Vector2 CreatePos(float x, float y) const;

private:
    void Awake() override;

    void Build(VertexBuilder& builder);

    Ref<UIPopulateMesh> mesh;
    Asset<Sprite> _texture;
    Ref<RectTransform> recTrans;
};
