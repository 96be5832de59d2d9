#pragma once

/// Registers the platform's components and adds its systems to the frame. Once a game, before any content is loaded.
void InstallPlatform();
