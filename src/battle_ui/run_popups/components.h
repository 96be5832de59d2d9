/*
 * Declares the single entry point for registering the run popups; the forward declaration spares
 * its callers the popup headers.
 */
#pragma once

class ComponentRegistry;

void RegisterRunPopups(ComponentRegistry& registry);
