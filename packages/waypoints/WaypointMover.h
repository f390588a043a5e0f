#pragma once
// Walks its object along a waypoint path on the object's NavMeshAgent, point by point, at
// `speed`. At the end of a path that does not loop it stops and raises `onPathEnd`.
//
// Crawling is the wounded walk: the hit reaction plays and the walker halts for
// kCrawlHaltSeconds; kCrawlSlowAfterSeconds after the hit its speed drops to kCrawlSpeed and
// the crawl plays; after the halt it crawls on. A walker crawls only once.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/waypoints/PathManager.h"

namespace kage {

class NavMeshAgent;

class WaypointMover final : public Behaviour {
  public:
    static constexpr float kCrawlHaltSeconds = 2.5f;
    static constexpr float kCrawlSlowAfterSeconds = 1.0f;
    static constexpr float kCrawlSpeed = 0.6f;
    // A walker within kBlockedReach of its point that has come no nearer (by kProgress) for
    // kBlockedSeconds is held off it by someone in the way and moves on to the next.
    static constexpr float kBlockedReach = 3.0f;
    static constexpr float kProgress = 0.1f;
    static constexpr float kBlockedSeconds = 1.0f;
    // Animator parameters of the two animation sets.
    static constexpr const char* kHitTrigger = "Hit";
    static constexpr const char* kCrawlBool = "Crawl";

    Ref<PathManager> pathContainer;
    float speed = 3.0f;
    // Closer than this to a point counts as there.
    float reachDistance = 0.5f;
    // Starts walking its path at its first frame.
    bool moveOnStart = false;

    Event<> onPathEnd;

    void SetPath(PathManager& path);
    // Walks the path from its first point.
    void StartMove();
    // Walks on towards the point it was heading for when it stopped (the first if none).
    void ResumeMove();
    // Ends every movement routine and stands the agent still.
    void Stop();
    void ChangeSpeed(float value);
    void StartCrawl();

    [[nodiscard]] int currentPoint() const { return current_; }
    [[nodiscard]] bool moving() const { return moving_; }
    [[nodiscard]] bool crawling() const { return crawling_; }

    void Start() override;
    void Update() override;

  private:
    [[nodiscard]] NavMeshAgent* Agent() const;
    // Says in the log why not, when it cannot walk: no path, or no agent.
    [[nodiscard]] bool CanWalk() const;
    void HeadFor(int point);
    void Arrive();
    Routine Crawl();

    int current_ = 0;
    bool moving_ = false;
    bool crawling_ = false;
    float nearest_ = 0;     // the nearest it has come to the point it heads for
    float blockedFor_ = 0;  // game seconds since it last came nearer
};

}  // namespace kage
