#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The moment the application has handled every pending message and is about to wait for the
// next one: windows bring what they show up to date then (the actions of their commands).
// Each refresh runs once at every such moment, in the order added, on the GUI thread.
class IdleUpdates {
public:
    static IdleUpdates& Instance();

    unsigned Add(std::function<void()> refresh);
    void Remove(unsigned id);
    // The idle moment: the event loop's wait calls it.
    void Run();

private:
    IdleUpdates() = default;
    void Connect();

    std::vector<std::pair<unsigned, std::function<void()>>> m_refreshes;
    unsigned m_nextId = 1;
    bool m_running = false;
};

}  // namespace platform
