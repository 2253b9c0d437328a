#pragma once

#include <QCoreApplication>
#include <memory>

namespace quorvel {

// The Qt application that network replies and processes need, made when
// none exists yet; the caller keeps it for the command's run.
std::unique_ptr<QCoreApplication> ensureQtApplication();

} // namespace quorvel
