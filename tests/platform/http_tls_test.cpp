// A server whose certificate no authority signed must be refused: the game's requests carry the player's account.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "base/file_io.h"
#include "platform/http_curl.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// Writes a key and a certificate for 127.0.0.1 that signs itself, as a stranger's server would present.
void writeSelfSignedCertificate(const std::string& certificatePath, const std::string& keyPath) {
  // Both objects are owned here with OpenSSL's own free functions, so a failed ASSERT, which
  // returns early, still releases them.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  ASSERT_TRUE(key && certificate);
  // X.509 counts versions from zero, so 2 means version 3.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Valid from a minute ago until an hour ahead, so the dates give no reason for a refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate. Signing comes
  // last because the signature covers the fields set above.
  X509_set_issuer_name(certificate.get(), name);
  ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

  const std::unique_ptr<FILE, decltype(&std::fclose)> certificateFile(std::fopen(certificatePath.c_str(), "w"),
                                                                      std::fclose);
  const std::unique_ptr<FILE, decltype(&std::fclose)> keyFile(std::fopen(keyPath.c_str(), "w"), std::fclose);
  ASSERT_TRUE(certificateFile && keyFile);
  ASSERT_EQ(PEM_write_X509(certificateFile.get(), certificate.get()), 1);
  ASSERT_EQ(PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr), 1);
}

TEST(Https, AServerWithAnUnsignedCertificateIsRefused) {
  TemporaryFolder folder;
  const std::string certificate = folder.path() + "/server.pem";
  const std::string key = folder.path() + "/server.key";
  // An ASSERT in a helper leaves only the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(writeSelfSignedCertificate(certificate, key));

  httplib::SSLServer server(certificate.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  bool answered = false;
  server.Get("/login.php", [&](const httplib::Request&, httplib::Response& response) {
    answered = true;
    response.set_content("{\"result\":1}", "application/json");
  });
  // Bound before the thread starts, because the URL below needs the port.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listening([&] { server.listen_after_bind(); });

  Lifetimes lifetimes;
  CurlHttpClient client(lifetimes);
  std::optional<HttpReply> reply;
  client.send({.url = fmt::format("https://127.0.0.1:{}/login.php", port)},
              [&](HttpReply received) { reply = std::move(received); });
  // At 1 ms or more a turn this gives up after at least ten seconds, so a request that never
  // finishes fails the reply check instead of hanging the test.
  for (int frame = 0; client.anyOut() && frame < 10'000; ++frame) {
    client.poll();
    std::this_thread::sleep_for(1ms);
  }
  // Stopping makes listen_after_bind return; without it the join would wait forever. After the
  // join `answered` can be read without a race.
  server.stop();
  listening.join();

  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->networkFailure);
  EXPECT_EQ(reply->status, 0);
  // Refused for its certificate, not for some other trouble on the way.
  EXPECT_THAT(reply->error, testing::HasSubstr("certificate"));
  // The handler never ran, so the connection was refused before the request reached it.
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace hm
