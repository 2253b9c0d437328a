#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The engine sees line breaks as CR LF, as texts from Windows have them;
// texts from elsewhere have bare LFs. Every bare LF becomes CR LF.
std::string withCrLf(std::string_view text);

// The other way, for editors that want bare LFs: CR LF and lone CRs become LF.
std::string withLf(std::string_view text);

} // namespace quorvel
