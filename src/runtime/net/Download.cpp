#include "runtime/net/Download.h"

#include <openssl/evp.h>

#include <array>
#include <span>
#include <stdexcept>

namespace rt {

struct Download::Digest
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Download::Download(const Folder& folder) : draft_(folder.draft()), digest_(std::make_unique<Digest>())
{
    if (!digest_->context || EVP_DigestInit_ex(digest_->context.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("this system computes no MD5");
}

Download::~Download() = default;

void Download::append(std::string_view bytes)
{
    draft_.append(bytes);
    EVP_DigestUpdate(digest_->context.get(), bytes.data(), bytes.size());
    size_ += bytes.size();
}

std::string Download::md5() const
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    // A copy is finished, so that more may still be added to the original.
    const Digest copy;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_MD_CTX_copy_ex(copy.context.get(), digest_->context.get()) != 1 ||
        EVP_DigestFinal_ex(copy.context.get(), digest.data(), &length) != 1)
        throw std::runtime_error("this system computes no MD5");
    std::string text;
    for (const unsigned char byte : std::span(digest).first(length))
        text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

} // namespace rt
