// The hash a student's seed and an attempt's check value rest on, against the published
// test vectors: a fault here would give another class another set on another machine.
#include "route/course/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HashCase
{
    const char* name;
    std::string message;
    const char* digest;
};

class Sha256Test : public testing::TestWithParam<HashCase>
{
};

TEST_P(Sha256Test, GivesThePublishedDigest)
{
    EXPECT_EQ(route::HexText(route::Sha256(GetParam().message)), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(
    Fips180, Sha256Test,
    testing::Values(
        HashCase{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        HashCase{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        HashCase{"two blocks after padding",
                 "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                 "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        HashCase{"a million a", std::string(1000000, 'a'),
                 "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        HashCase{"exactly one block of 64", std::string(64, 'x'),
                 "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"}),
    [](const testing::TestParamInfo<HashCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(HmacSha256Test, GivesTheDigestsOfRfc4231)
{
    EXPECT_EQ(route::HexText(route::HmacSha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(route::HexText(route::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than a block is hashed first.
    EXPECT_EQ(route::HexText(route::HmacSha256(std::string(131, '\xaa'),
                                               "Test Using Larger Than Block-Size Key - Hash "
                                               "Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

} // namespace
