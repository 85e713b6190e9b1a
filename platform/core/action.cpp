/*
 * Holds a command's shared properties and the ActionLink clients bound to it. Each property setter
 * ignores an unchanged value, hands the new value to every link while the old one is still stored,
 * then stores it and calls Changed, which runs each link's OnChange. Links join and leave through
 * ActionLink::SetAction; a destroyed link detaches itself, and a destroyed action unlinks every
 * client and calls its OnActionFreed. Each loop over the clients walks a copy, because a handler
 * may link or unlink clients.
 */
#include "platform/core/action.h"

#include <algorithm>

namespace platform {

Action::~Action() {
    // A client may drop its link while it is told; work on a copy.
    auto clients = m_clients;
    // Each link's pointer is cleared before OnActionFreed runs, so the handler already sees the
    // link as unlinked.
    for (ActionLink* link : clients) {
        link->m_action = nullptr;
        if (link->OnActionFreed) {
            link->OnActionFreed();
        }
    }
}

template <class T, class Pass>
void Action::Store(T& field, const T& value, Pass pass) {
    // An equal value stops here: no link is told and OnChange does not fire.
    if (field == value) {
        return;
    }
    auto clients = m_clients;
    for (ActionLink* link : clients) {
        pass(*link);
    }
    // The value is stored only after every link has been told, so links can still compare against
    // the old value.
    field = value;
    Changed();
}

void Action::SetCaption(const std::string& value) {
    Store(m_caption, value, [&](ActionLink& link) { link.SetCaption(value); });
}
void Action::SetChecked(bool value) {
    Store(m_checked, value, [&](ActionLink& link) { link.SetChecked(value); });
}
void Action::SetEnabled(bool value) {
    Store(m_enabled, value, [&](ActionLink& link) { link.SetEnabled(value); });
}
void Action::SetHelpContext(int value) {
    Store(m_helpContext, value, [&](ActionLink& link) { link.SetHelpContext(value); });
}
void Action::SetHint(const std::string& value) {
    Store(m_hint, value, [&](ActionLink& link) { link.SetHint(value); });
}
void Action::SetImageIndex(int value) {
    Store(m_imageIndex, value, [&](ActionLink& link) { link.SetImageIndex(value); });
}
void Action::SetShortCut(int value) {
    Store(m_shortCut, value, [&](ActionLink& link) { link.SetShortCut(value); });
}
void Action::SetVisible(bool value) {
    Store(m_visible, value, [&](ActionLink& link) { link.SetVisible(value); });
}

// The handler is not compared with the old one, so links are told and OnChange fires even when the
// same handler is set again.
void Action::SetOnExecute(NotifyEvent value) {
    auto clients = m_clients;
    for (ActionLink* link : clients) {
        link->SetOnExecute(value);
    }
    m_onExecute = std::move(value);
    Changed();
}

bool Action::Execute() {
    if (!m_onExecute) {
        return false;
    }
    m_onExecute(this);
    return true;
}

bool Action::Update() {
    if (!m_onUpdate) {
        return false;
    }
    m_onUpdate(this);
    return true;
}

void Action::RegisterClient(ActionLink* link) {
    // A link that is already registered is not added twice, so it gets each notification once.
    if (std::find(m_clients.begin(), m_clients.end(), link) == m_clients.end()) {
        m_clients.push_back(link);
    }
}

void Action::UnregisterClient(ActionLink* link) { std::erase(m_clients, link); }

void Action::Changed() {
    auto clients = m_clients;
    for (ActionLink* link : clients) {
        if (link->OnChange) {
            link->OnChange(this);
        }
    }
}

ActionLink::~ActionLink() { SetAction(nullptr); }

void ActionLink::SetAction(Action* action) {
    // Setting the same action again does nothing. Otherwise the link leaves its old action before
    // joining the new one, so it is never registered with two actions at once.
    if (m_action == action) {
        return;
    }
    if (m_action) {
        m_action->UnregisterClient(this);
    }
    m_action = action;
    if (m_action) {
        m_action->RegisterClient(this);
    }
}

}  // namespace platform
