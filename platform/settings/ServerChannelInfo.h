#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace NkPlatform {

struct ServerIpAndPort {
  std::string ServerName;
  std::string Ip;
  std::int32_t Port = 0;
};
BOOST_DESCRIBE_STRUCT(ServerIpAndPort, (), (ServerName, Ip, Port))

/// A channel's game servers, and which of them is in use.
struct ServerChannelInfo {
  std::string ChannelName;
  std::string CurUseServerName;
  std::vector<ServerIpAndPort> ServerIpAndPorts;
};
BOOST_DESCRIBE_STRUCT(ServerChannelInfo, (), (ChannelName, CurUseServerName, ServerIpAndPorts))

}  // namespace NkPlatform
