#pragma once

#include "platform/engine.h"
#include "platform/levelgen/level_generator.h"

class AishaFSM;
class AproPlayer;

struct DungeonMonster {
    static void Describe(Schema<DungeonMonster>& schema);

    AssetReference<> assetRef;
};

/// What setting up a dungeon scene always takes: the effect pool, the two heroes and a generated level.
class DungeonStartUp : public Component {
public:
    static void Describe(Schema<DungeonStartUp>& schema);

    /// Generates the level from the flow that the generator has.
    void OnCompleted();
    void OnGenerationStatusChanged(LevelGenerator& generator, GenerationStatus status);

protected:
    /// Tells the pieces, and then `OnLevelReady`.
    void AnnounceLevel();
    virtual void OnLevelReady() {}
    /// Only when the scene has none.
    Routine LoadEffectPool();
    /// They stay hidden until their `Active`.
    Routine LoadHeroes(Vector3 aproPosition, Vector3 aishaPosition);
    /// Hands the heroes to the in-run manager and the HUD.
    void BindHeroes();

    AssetReference<> assetApro;
    AssetReference<> assetAish;
    AssetReference<> assetFxPool;
    Ref<AproPlayer> m_Apro;
    Ref<AishaFSM> m_Aisha;
    Ref<LevelGenerator> DungeonGenerator;
    bool IsLoading = false;  // true once the level is ready
};
