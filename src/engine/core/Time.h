#pragma once

#include <cstdint>

/// The frame clock, in seconds. Every value is fixed for the length of a frame.
namespace Engine::Time {

/// The longest a frame counts for, however long it really took.
inline constexpr float MAX_FRAME = 0.1f;
inline constexpr float DEFAULT_PHYSICS_STEP = 0.02f;

/// The length of this frame, times the time scale.
float Delta();
float UnscaledDelta();
/// The sum of `Delta` since the start.
double Now();
/// Time since the start as it really passed: never scaled or capped, and pauses count.
double Real();
int64_t Frame();

float Scale();
/// Counts from the next frame. Never below 0.
void SetScale(float scale);

/// The scaled time between two physics steps.
float PhysicsStep();
void SetPhysicsStep(float seconds);

/// For the frame loop: begins a frame that comes `realSeconds` after the last.
void Advance(double realSeconds);
/// For the host: time spent in the background, which only `Real` counts.
void Skip(double realSeconds);
/// For the frame loop: whether this frame still owes a physics step, which is then counted as made.
bool TakePhysicsStep();
/// The scaled time of this frame that no physics step has covered yet.
float PhysicsLag();

}  // namespace Engine::Time
