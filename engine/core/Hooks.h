#pragma once
// Which lifecycle and event hooks a component type overrides. A component is put on
// a per-hook list only for the hooks it overrides, so unused hooks cost nothing.

#include <cstdint>
#include <type_traits>

namespace engine {

enum Hook : std::uint32_t {
    HookUpdate = 1u << 0,
    HookLateUpdate = 1u << 1,
    HookFixedUpdate = 1u << 2,
    HookTriggerEnter = 1u << 3,
    HookTriggerStay = 1u << 4,
    HookTriggerExit = 1u << 5,
    HookCollisionEnter = 1u << 6,
    HookTriggerEnter2D = 1u << 7,
    HookTriggerStay2D = 1u << 8,
    HookTriggerExit2D = 1u << 9,
    HookCollisionEnter2D = 1u << 10,
    HookPointerDown = 1u << 11,
    HookPointerUp = 1u << 12,
};

using HookMask = std::uint32_t;

class Component;

// A hook is overridden when taking its address through T names a member of a class other than Component.
#define TRACKSIDE_HOOK_BIT(T, fn, bit) \
    (std::is_same_v<decltype(&T::fn), decltype(&Base::fn)> ? 0u : static_cast<std::uint32_t>(bit))

// Base is a parameter only so the check waits until T (and Component) are complete.
template <class T, class Base = Component>
constexpr HookMask hooksOf() {
    return TRACKSIDE_HOOK_BIT(T, update, HookUpdate) | TRACKSIDE_HOOK_BIT(T, lateUpdate, HookLateUpdate) |
           TRACKSIDE_HOOK_BIT(T, fixedUpdate, HookFixedUpdate) |
           TRACKSIDE_HOOK_BIT(T, onTriggerEnter, HookTriggerEnter) |
           TRACKSIDE_HOOK_BIT(T, onTriggerStay, HookTriggerStay) |
           TRACKSIDE_HOOK_BIT(T, onTriggerExit, HookTriggerExit) |
           TRACKSIDE_HOOK_BIT(T, onCollisionEnter, HookCollisionEnter) |
           TRACKSIDE_HOOK_BIT(T, onTriggerEnter2D, HookTriggerEnter2D) |
           TRACKSIDE_HOOK_BIT(T, onTriggerStay2D, HookTriggerStay2D) |
           TRACKSIDE_HOOK_BIT(T, onTriggerExit2D, HookTriggerExit2D) |
           TRACKSIDE_HOOK_BIT(T, onCollisionEnter2D, HookCollisionEnter2D) |
           TRACKSIDE_HOOK_BIT(T, onPointerDown, HookPointerDown) |
           TRACKSIDE_HOOK_BIT(T, onPointerUp, HookPointerUp);
}

}  // namespace engine
