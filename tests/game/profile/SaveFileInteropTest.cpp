// The save file against code that shares nothing with ours: a decoder written from the
// published record layout, and the bytes another writer produces for the same class.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/profile/PlayerDataController.h"
#include "platform/files/AtomicFile.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

// Reads exactly one class record with Boolean members; throws on anything else.
class IndependentDecoder {
public:
    // Owns its bytes and reads them once from front to back. The position is not rewound, so each
    // stream needs a new decoder.
    explicit IndependentDecoder(std::vector<uint8_t> bytes) : b_(std::move(bytes)) {}

    // Follows the stream strictly in order: header, library record, class record, member values,
    // end mark. A wrong marker byte throws, since nothing after it could be located, while a wrong
    // header number is only recorded as a failure and reading goes on. The class name is handed
    // back through the parameter.
    std::map<std::string, bool> Decode(std::string& className) {
        Expect(0x00);
        EXPECT_EQ(Int32(), 1) << "root id";
        EXPECT_EQ(Int32(), -1) << "header id";
        EXPECT_EQ(Int32(), 1) << "major version";
        EXPECT_EQ(Int32(), 0) << "minor version";
        Expect(0x0C);
        // Kept instead of compared with a fixed number: any id will do, as long as the class
        // record names the same one after its type tables.
        int32_t library = Int32();
        String();
        Expect(0x05);
        Int32();  // object id
        className = String();
        int32_t count = Int32();
        std::vector<std::string> names;
        // The layout is grouped by kind, not by member. Two members give both names, then 00 00,
        // then 01 01, which is why there are separate loops.
        for (int32_t i = 0; i < count; ++i) names.push_back(String());
        for (int32_t i = 0; i < count; ++i) Expect(0x00);  // binary type: primitive
        for (int32_t i = 0; i < count; ++i) Expect(0x01);  // primitive type: Boolean
        EXPECT_EQ(Int32(), library);
        std::map<std::string, bool> members;
        // The values carry no names, so each is matched to its name by position. Any byte other
        // than zero counts as true.
        for (const auto& name : names) members[name] = Byte() != 0;
        Expect(0x0B);
        EXPECT_EQ(at_, b_.size()) << "nothing after the message end";
        return members;
    }

private:
    // All other readers go through here, so a stream that is cut short, or a string length that is
    // too large, ends in an exception and not in a read past the buffer.
    uint8_t Byte() {
        if (at_ >= b_.size()) throw std::runtime_error("truncated");
        return b_[at_++];
    }
    void Expect(uint8_t v) {
        // Byte has already moved on, so the offending offset is one less than the position.
        if (Byte() != v) throw std::runtime_error("unexpected byte at " + std::to_string(at_ - 1));
    }
    int32_t Int32() {
        uint32_t v = 0;
        // Lowest byte first: 01 00 00 00 gives 1, and four FF bytes give -1 after the cast.
        // Widening to unsigned before the shift keeps the top byte out of a sign bit.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(v);
    }
    std::string String() {
        uint32_t length = 0;
        // The length comes in groups of seven bits, lowest first, and a set high bit means that
        // another byte follows. The bytes C8 01 give 72 + 128 = 200.
        for (int shift = 0;; shift += 7) {
            uint8_t part = Byte();
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        std::string s;
        for (uint32_t i = 0; i < length; ++i) s.push_back(static_cast<char>(Byte()));
        return s;
    }
    std::vector<uint8_t> b_;
    size_t at_ = 0;
};

void Append(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }

void AppendString(std::vector<uint8_t>& out, const std::string& s) {
    // Below 128 the high bit is clear, so this single byte is the complete length prefix.
    out.push_back(static_cast<uint8_t>(s.size()));  // every string here is shorter than 128
    out.insert(out.end(), s.begin(), s.end());
}

// What a writer of another build produces: other library id and name, another object id.
std::vector<uint8_t> ForeignFile(const std::vector<std::pair<std::string, bool>>& members) {
    std::vector<uint8_t> out;
    Append(out, {0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0});
    // The library gets id 7, and the four bytes after the type tables must repeat it to tie the
    // class to this library.
    Append(out, {0x0C, 0x07, 0, 0, 0});
    AppendString(out, "NinjaTools.Save, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null");
    // Object id 1 has to match the root id in the header, which points to this record.
    Append(out, {0x05, 0x01, 0, 0, 0});
    AppendString(out, "PlayerDataSerializeable");
    // Only the low byte of the four-byte count is filled in, which is enough for up to 255
    // members.
    Append(out, {static_cast<uint8_t>(members.size()), 0, 0, 0});
    for (const auto& [name, value] : members) AppendString(out, name);
    for (size_t i = 0; i < members.size(); ++i) out.push_back(0x00);
    for (size_t i = 0; i < members.size(); ++i) out.push_back(0x01);
    Append(out, {0x07, 0, 0, 0});
    for (const auto& [name, value] : members) out.push_back(value ? 1 : 0);
    out.push_back(0x0B);
    return out;
}

class SaveFileInteropTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before a controller is added, because adding it already reads or creates the
        // file under this path.
        Application::persistentDataPath = folder.path();
    }
    platform::test::TempFolder folder;
};

TEST_F(SaveFileInteropTest, FirstStartFileDecodesWithAnIndependentReader) {
    GameObject::Create("PlayerDataController").AddComponent<PlayerDataController>();
    auto bytes = platform::AtomicFile::ReadAll(folder / "GameState.Gd");
    ASSERT_TRUE(bytes);
    std::string className;
    auto members = IndependentDecoder(*bytes).Decode(className);
    EXPECT_EQ(className, "PlayerDataSerializeable");
    const std::map<std::string, bool> expected = {
        {"claimedFirstDailyReward", false}, {"usedMainMenuBefore", false},
        {"clickedCharacterSelection", false}, {"usedWeaponSelectionBefore", false},
        {"isFirstTimeOnModeSelection", false}, {"isFirstTimeOnLevelSelection", false}};
    // Comparing whole maps also catches a missing or additional member, whatever order the members
    // were written in.
    EXPECT_EQ(members, expected);
}

TEST_F(SaveFileInteropTest, FileOfAnotherWriterIsReadByTheGame) {
    auto bytes = ForeignFile({{"claimedFirstDailyReward", true},
                              {"usedMainMenuBefore", true},
                              {"clickedCharacterSelection", false},
                              {"usedWeaponSelectionBefore", true},
                              {"isFirstTimeOnModeSelection", false},
                              {"isFirstTimeOnLevelSelection", true}});
    // The file has to be in place before the controller is added. Afterwards the flags would
    // already be the defaults.
    ASSERT_TRUE(platform::AtomicFile::Replace(folder / "GameState.Gd", bytes));
    auto& controller = GameObject::Create("PlayerDataController").AddComponent<PlayerDataController>();
    const PlayerDataSerializeable& data = controller.playerData;
    EXPECT_TRUE(data.claimedFirstDailyReward);
    EXPECT_TRUE(data.usedMainMenuBefore);
    EXPECT_FALSE(data.clickedCharacterSelection);
    EXPECT_TRUE(data.usedWeaponSelectionBefore);
    EXPECT_FALSE(data.isFirstTimeOnModeSelection);
    EXPECT_TRUE(data.isFirstTimeOnLevelSelection);
}

}  // namespace
}  // namespace kage
