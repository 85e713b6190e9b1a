#include "platform/qt/idle_updates.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace platform {

IdleUpdates& IdleUpdates::Instance() {
    static IdleUpdates updates;
    return updates;
}

unsigned IdleUpdates::Add(std::function<void()> refresh) {
    Connect();
    const unsigned id = m_nextId++;
    m_refreshes.emplace_back(id, std::move(refresh));
    return id;
}

void IdleUpdates::Remove(unsigned id) {
    std::erase_if(m_refreshes, [id](const auto& entry) { return entry.first == id; });
}

void IdleUpdates::Run() {
    // A refresh that runs an event loop of its own waits there without running the others.
    if (m_running) return;
    m_running = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{m_running};
    // A refresh may add or remove others; each one still present runs once.
    std::vector<unsigned> ids;
    for (const auto& entry : m_refreshes) ids.push_back(entry.first);
    for (unsigned id : ids) {
        const auto it = std::find_if(m_refreshes.begin(), m_refreshes.end(),
                                     [id](const auto& entry) { return entry.first == id; });
        if (it == m_refreshes.end()) continue;
        const std::function<void()> refresh = it->second;
        refresh();
    }
}

void IdleUpdates::Connect() {
    // The GUI thread's dispatcher; a new application brings a new one.
    static QPointer<QAbstractEventDispatcher> connected;
    QCoreApplication* application = QCoreApplication::instance();
    QAbstractEventDispatcher* dispatcher =
        application ? QAbstractEventDispatcher::instance(application->thread()) : nullptr;
    if (!dispatcher || dispatcher == connected) return;
    connected = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] { Instance().Run(); });
}

}  // namespace platform
