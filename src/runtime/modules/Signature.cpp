#include "runtime/modules/Signature.h"

#include "runtime/base/Text.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

namespace rt {
namespace {

constexpr std::string_view SIGNATURE_FILE = "module.sig";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

Key readKey(std::string_view base64)
{
    std::vector<unsigned char> der(base64.size() + 3);
    const int size = EVP_DecodeBlock(der.data(), bytesOf(base64), static_cast<int>(base64.size()));
    const unsigned char* start = der.data();
    Key key(size > 0 ? d2i_PUBKEY(nullptr, &start, size) : nullptr, EVP_PKEY_free);
    ERR_clear_error();
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        throw std::runtime_error("the public key for modules is no Ed25519 key");
    return key;
}

std::string signedContent(const Archive& archive)
{
    std::string content;
    for (const auto& [name, bytes] : archive.files())
        if (name != SIGNATURE_FILE)
            content.append(name + '\0' + std::to_string(bytes.size()) + '\0').append(bytes);
    return content;
}

} // namespace

void requireSignature(const Archive& archive, std::string_view publicKey)
{
    if (trimmed(publicKey).empty())
        throw std::runtime_error("this build runs no downloaded code: it has no key to check a signature with");
    if (!archive.has(SIGNATURE_FILE))
        throw std::runtime_error("downloaded code carries no signature");

    const Key key = readKey(trimmed(publicKey));
    const std::string signature = archive.file(SIGNATURE_FILE).read();
    const std::string content = signedContent(archive);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool valid =
        context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(content), content.size()) == 1;
    ERR_clear_error();
    if (!valid)
        throw std::runtime_error("the signature of downloaded code is not valid");
}

} // namespace rt
