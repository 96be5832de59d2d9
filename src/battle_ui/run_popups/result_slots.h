#pragma once

#include <string>

#include "foundation/base/scene_component.h"

class ClipPlayer;
class Image;
class Text;
struct MakeMaterialEntity;

/// One kind of material that dropped in the run.
class UISlotResultDropItem : public SceneComponent {
public:
    static void Describe(Schema<UISlotResultDropItem>& schema);

    void SetData(const MakeMaterialEntity& param, int count);
    void SetData(const MakeMaterialEntity& param, int count, int curIndex);
    /// Pops up with a sound.
    void SetTweening();

private:
    void OnEnable() override;

    Ref<Image> image;
    Ref<Text> textCount;
    std::string strSound;
    Ref<Transform> m_rectTrans;
    int m_itemIndex = 0;  // its place in the reveal
};

/// A reward that its animation uncovers.
class UISlotResultItem : public Component {
public:
    static void Describe(Schema<UISlotResultItem>& schema);

    void ActiveAni(std::string path, int count);
    void OnAniReward();

private:
    Ref<ClipPlayer> m_ani;
    Ref<Image> image;
    Ref<Text> textCount;
    int m_count = 0;
    std::string m_path;
};
