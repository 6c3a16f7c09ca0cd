#pragma once

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace NkSample {

/// Serves the folder's files under the prefix, such as "/cdn", as any static server would. The folder is
/// what the packer wrote, or one above it.
void AddContentDelivery(httplib::Server& server, const std::string& prefix, std::filesystem::path folder);

}  // namespace NkSample
