#pragma once
// The table shows the model's events one at a time, in one loop: it takes
// the next event, the shown match becomes the event's and its log line is
// written, the event's show starts its motions and says how long to wait,
// and after that wait the next event follows. When no event is left, the
// model waits for a seat to decide: the shows are told so (the decision
// point, then the seat is asked). An event the shows leave to another part
// of the table (a round's end) stops the loop and is handed over untaken.
#include "play/EventQueue.h"

namespace koikoi::engine {
class Scheduler;
}

namespace koikoi::play {

class MainScene;

// What the loop asks of the part of the table that shows a phase of the match.
class EventShows {
  public:
    virtual ~EventShows() = default;
    // The loop shows `event` (false: it stops, and handOver is told).
    virtual bool shows(const QueuedEvent& event) const = 0;
    // Starts the event's motions (the shown match already is the event's);
    // returns the seconds the table waits before the next event.
    virtual double show(const QueuedEvent& event) = 0;
    // No event is left: the model waits for the seat it names.
    virtual void idle() = 0;
    // The next event is another part's (still in the queue).
    virtual void handOver(const QueuedEvent& event) = 0;
};

class Presenter {
  public:
    Presenter(MainScene& scene, EventShows& shows);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Shows the events due now, then waits or hands over; a wait under way is dropped.
    void run();
    // Nothing more is shown until the next run.
    void stop();

  private:
    void next();

    MainScene& scene_;
    EventShows& shows_;
};

}  // namespace koikoi::play
