/*
 * Registers the UI component types and hooks their per-frame work into the frame loop: input and
 * touch dispatch go into the touch phase, layouts and scroll views into the layout phase.
 */
#include "platform/core/process_state.h"
#include "platform/input/input.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/live_list.h"
#include "platform/ui/button.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/shade.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

void ui::Install(ComponentRegistry& registry) {
    registry.Add<Canvas, CanvasGroup, RectClip, Image, Shade, Text>();
    registry.Add<Button, Slider, ScrollView, PointerRelay>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, TextFitter, IgnoreLayout>();
    registry.Add<ColorEffect, DissolveEffect, ShineEffect, TransitionEffect>();

    frame_loop::AddSystem(Phase::Touches, input::Advance);
    frame_loop::AddSystem(Phase::Touches, DispatchTouches);
    frame_loop::AddSystem(Phase::Layout, UpdateLayouts);
    // Looks up the live scroll views at each run, so ones made after installation are included.
    frame_loop::AddSystem(Phase::Layout,
                          [] { Global<LiveList<ScrollView>>().ForEach(std::mem_fn(&ScrollView::Settle)); });
}
