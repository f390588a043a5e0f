#pragma once
// What a navigation mesh is built for: the agent's size and reach, and how finely the level is
// sampled. Units are metres and degrees.
namespace kage {

struct NavMeshSettings {
    float agentRadius = 0.4f;    // a fighter's capsule radius
    float agentHeight = 1.8f;    // a standing fighter
    float agentMaxClimb = 0.45f; // stairs and kerbs; a low wall (1 m) stops an agent
    float agentMaxSlope = 45.0f; // the steepest ramp that can be walked
    float cellSize = 0.2f;       // half the agent radius keeps corners tight
    float cellHeight = 0.1f;
    int maxAgents = 128;         // the largest defend-the-base wave with room to spare
};

}  // namespace kage
