// The server scripts/web starts: the page's folder at the port asked for,
// and at a free port it names when the default one is taken.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/frontend/run_program.h"

namespace {

// KOSMIRAN_SOURCE must be defined by the build as a string literal naming the source folder.
const std::string kServer = std::string(KOSMIRAN_SOURCE) + "/scripts/serve_page.py";

// A listening socket on a port the system chose: that port is taken while it lives.
struct TakenPort {
  // If no socket can be made this is -1, the calls below fail in turn and `port` stays 0, which
  // the test asserts against.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  TakenPort() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in `address` is still 0, which asks the system for a free one; getsockname then
    // reads back which it gave.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(fd, 1) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port = ntohs(address.sin_port);
  }
  ~TakenPort() { close(fd); }
};

// The body of http://127.0.0.1:PORT/PATH, or empty when nothing answers.
std::string fetch(int port, const std::string& path) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  std::string reply;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // An HTTP/1.0 request that does not ask to keep the connection, so the server closes it after
    // the reply and the read loop ends.
    const std::string request = "GET /" + path + " HTTP/1.0\r\n\r\n";
    if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
      char chunk[4096];
      // Ends at 0 (closed) or -1 (error). The length is passed on because the chunk has no
      // terminating zero.
      for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) reply.append(chunk, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  const std::size_t body = reply.find("\r\n\r\n");
  // The body begins after the four characters of the blank line that ends the headers.
  return body == std::string::npos ? "" : reply.substr(body + 4);
}

TEST(ServePage, ATakenDefaultPortGivesAFreeOneNamedInTheOutputAnAskedForOneIsRefused) {
  if (!on_path("python3")) GTEST_SKIP() << "python3 not installed";
  const std::string dir = test_directory();
  std::filesystem::create_directory(dir + "/page");
  write_file(dir + "/page/kosmiran.txt", "the page\n");
  // Must live through both runs below, as its destructor gives the port back.
  const TakenPort taken;
  ASSERT_GT(taken.port, 0);
  const std::string port = std::to_string(taken.port);

  // With --fixed the server may not move to another port, so it ends by itself and can be waited
  // for.
  const RunResult asked = run_program(kServer, {"page", port, "--fixed"}, dir);
  EXPECT_EQ(asked.status, 1);
  EXPECT_EQ(asked.err, "scripts/web: port " + port + " cannot be used (Address already in use)\n");

  const pid_t server = start_program(kServer, {"page", port}, dir);
  const std::string serving = "KOSMIRAN at http://localhost:";
  std::string out;
  // The server keeps running, so its output is polled: 200 tries of 50 ms, about 10 seconds at
  // most.
  for (int tries = 0; tries < 200 && out.find(serving) == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    out = read_file(dir + "/.run_stdout");
  }
  const std::size_t at = out.find(serving);
  ASSERT_NE(at, std::string::npos) << out << read_file(dir + "/.run_stderr");
  // The digits between the end of `serving` and the next slash.
  const std::string free_port =
      out.substr(at + serving.size(), out.find('/', at + serving.size()) - at - serving.size());
  EXPECT_NE(free_port, port);
  EXPECT_EQ(out, "Port " + port + " is taken: serving on port " + free_port + " instead.\n" + serving + free_port +
                     "/ (Ctrl-C stops it)\n");
  EXPECT_EQ(fetch(std::stoi(free_port), "kosmiran.txt"), "the page\n");
  // The signal Ctrl-C sends; the server must catch it and end with status 0.
  kill(server, SIGINT);
  EXPECT_EQ(exit_status(server), 0);
}

}  // namespace
