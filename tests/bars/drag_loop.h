#pragma once

#include "bars/customize/customizing_drag.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace bars::testing {

// The customizing drag runs a loop of its own until it ends. The steps (the user's moves,
// keys and release) run inside that loop once `start` has started the drag, as posted input
// would; `start` returns when the drag has ended. A drag the steps leave running fails the
// test and is cancelled; a drag that never starts runs no step.
inline void WhileDragging(const std::function<void()>& start, std::function<void()> steps) {
    auto pending = std::make_shared<bool>(true);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [pending, steps = std::move(steps)] {
            TcbBarCustomizingDrag& drag = TcbBarCustomizingDrag::Instance();
            if (!*pending || !drag.IsDragging()) return;
            *pending = false;
            steps();
            if (!drag.IsDragging()) return;
            ADD_FAILURE() << "the drag did not end";
            drag.Cancel();
        },
        Qt::QueuedConnection);
    start();
    *pending = false;
}

}  // namespace bars::testing
