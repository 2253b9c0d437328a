/*
 * Takes the publisher's request time-out from the network settings that the web features share.
 */
#include "web/blog/publishersettings.h"

#include "web/net/netsettings.h"

namespace quorvel {

void PublisherSettings::load(const Settings& settings) {
    NetSettings net;
    net.load(settings);
    timeoutMs = net.timeoutMs();
}

} // namespace quorvel
