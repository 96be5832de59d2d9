/*
 * Flies pooled coins across the canvas and pays the gold when each arrives. ShowCoint takes a
 * coin, places it over the world position and starts its routine, whose callback returns the coin
 * and adds the gold. Start has to run first, as it builds the pool.
 */
#include "battle_ui/widgets/coin_flight.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/common/utility.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace {

constexpr int kCoins = 10;
constexpr float kPixelsPerSecond = 1000.0f;

}  // namespace

Routine Coin::ICoinMove(Vector3 target, Callback<> callback) {
    // Within one unit counts as arrived. A frame of 0.016 s moves the coin 16 units, and
    // MoveTowards stops at the target instead of passing it.
    while (Utility::Distance(target, _RectTr->position()) > 1.0f) {
        _RectTr->position(math::MoveTowards(_RectTr->position(), target, Clock::deltaTime() * kPixelsPerSecond));
        co_await Wait::NextFrame();
    }
    Utility::SafeInvoke(callback);
}

void UIDynamicPool::Describe(Schema<UIDynamicPool>& schema) {
    schema.Required("TargetCoin", &UIDynamicPool::TargetCoin);
    schema.Required("coin", &UIDynamicPool::coin);
    schema.Required("cavarsRect", &UIDynamicPool::cavarsRect);
    schema.Optional("CanvasRect", &UIDynamicPool::CanvasRect);
    schema.Optional("textCoin", &UIDynamicPool::textCoin);
    schema.Optional("camera", &UIDynamicPool::camera);
}

void UIDynamicPool::Start() {
    CoinPool.emplace(coin, transform(), kCoins, 0, false);
    if (!CanvasRect) CanvasRect = cavarsRect->rectTransform();
}

void UIDynamicPool::ShowCoint(const Vector3& pos, int gold) {
    const Ref<Coin> flying = CoinPool.value().Pop(true);
    if (!camera) camera = Camera::Main();
    // Viewport coordinates run from 0 to 1, so taking off 0.5 puts zero at the centre: (0.75, 0.5)
    // on a 1000 by 600 canvas gives (250, 0).
    flying->rectTransform()->anchoredPosition((Vector2(camera->WorldToViewportPoint(pos)) - 0.5f) * CanvasRect->size());
    flying->CoinMove(TargetCoin->position(), Bind(this, [this, flying, gold] {
                         CoinPool->Push(flying, false, true);
                         UIGameManager::Instance()->AddGold(gold, false);
                     }));
}
