/*
 * Runs the settings store through writing, closing, reopening and failing, and compares what it
 * answers from memory with what lies in its SQLite file. Values go in through a Prefs object, used
 * directly or through a World whose frames end with a flush, and come back through a second SQLite
 * connection or a fresh Prefs on the same path. The fixture gives a test its own folder and an
 * emptied log, since many checks count or search log messages. A Prefs used without a World has to
 * be saved or destroyed before its file is inspected, because changes wait in memory until a
 * flush.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A second connection to the store file, as another process would see it.
class Peek {
 public:
  // The flags leave out SQLITE_OPEN_CREATE, so looking at a path cannot itself make the database
  // file whose contents are being checked.
  explicit Peek(const fs::path& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~Peek() { sqlite3_close(db_); }
  Peek(const Peek&) = delete;
  Peek& operator=(const Peek&) = delete;

  // "<storage class>:<value as text>", or nothing when the row is absent.
  std::optional<std::string> Row(const std::string& key) { return Typed("prefs", key); }
  // Gives -1 when the table cannot be queried, which keeps a missing table apart from an empty
  // one, whose count is 0.
  int Rows() { return Int("SELECT count(*) FROM prefs"); }
  int AsideRows() { return Int("SELECT count(*) FROM prefs_set_aside"); }
  // The set-aside copy of `key`, as Row; blobs in hex.
  std::optional<std::string> Aside(const std::string& key) { return Typed("prefs_set_aside", key); }
  // Changes whenever another connection commits to the file.
  int DataVersion() { return Int("PRAGMA data_version"); }
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  // The table name is joined into the SQL because SQLite binds values, not identifiers; it is one
  // of the two literals above. The key is bound. If the table is missing, prepare leaves the
  // statement null, the step yields no row and the result is nullopt, the same as for an absent
  // key.
  std::optional<std::string> Typed(const std::string& table, const std::string& key) {
    // The storage class is part of the answer, so an integer 12 gives "integer:12" and a text 12
    // gives "text:12". Blobs go through hex because the result is read as a C string, which would
    // end at a zero byte.
    const std::string sql = "SELECT typeof(value), CASE typeof(value) WHEN 'blob' THEN hex(value) ELSE value END FROM " +
                            table + " WHERE key = ?1";
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    // The length is passed along, so a key with a zero byte inside is matched whole.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> out;
    if (sqlite3_step(s) == SQLITE_ROW) {
      out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + ":" +
            reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    }
    // Finalizing must happen before the destructor runs: sqlite3_close refuses to close a
    // connection that still has open statements. On a null statement it does nothing.
    sqlite3_finalize(s);
    return out;
  }
  int Int(const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    const int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
  }
  sqlite3* db_ = nullptr;
};

// Holds the paths a test works with; the folder is removed before the test as well as after it, so
// leftovers of an aborted run cannot be read as results.
struct StoreTest : ::testing::Test {
  fs::path dir;
  fs::path file;

  void SetUp() override {
    Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep test processes that run side by side out of
    // each other's folders.
    dir = fs::temp_directory_path() /
          ("dojo-store-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(dir);
    // Neither the folder nor its "nested" child exists yet, so a test that opens the store here
    // also needs it to create the missing parents.
    file = dir / "nested" / "settings.sqlite";
  }
  void TearDown() override { fs::remove_all(dir); }

  void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the bytes are flushed and the file closed by the end of this
    // statement. An existing file is truncated first.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// Writes in Update; looks at the file from another connection in LateUpdate of the same frame.
struct FrameWriter : Component {
  fs::path file;
  int frame = 0;
  std::vector<std::optional<std::string>> seenInFrame;
  // The counter goes up before it is used, so the first frame writes 101 and the second 102.
  void Update() override { prefs().SetInt("Gold", 100 + ++frame); }
  // A new connection is opened per frame, and the answer is kept for the test to check after the
  // frame has ended.
  void LateUpdate() override { seenInFrame.push_back(Peek(file).Row("Gold")); }
};

// The first store answers from memory, the second can only answer from the file, so equal values
// in both show a full round trip. Floats are compared exactly: storing them as SQLite's 64-bit
// reals loses nothing.
TEST_F(StoreTest, EveryTypeSurvivesAReopenFromMemoryAndFromTheFile) {
  {
    auto prefs = Prefs::Open(file.string());
    ASSERT_TRUE(prefs->persistent());
    prefs->SetInt("CurrentBelt", 3);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
    // literal of its own.
    prefs->SetInt("Negative", -2147483647 - 1);
    prefs->SetFloat("Volume", 0.25f);
    prefs->SetFloat("Tiny", -1e-38f);
    prefs->SetString("CurrentName", "ABCD");
    prefs->SetString("Empty", "");
    EXPECT_EQ(prefs->GetInt("CurrentBelt"), 3);  // memory, before any flush
    EXPECT_EQ(prefs->GetString("CurrentName"), "ABCD");
  }  // closing flushes
  auto prefs = Prefs::Open(file.string());
  EXPECT_EQ(prefs->GetInt("CurrentBelt"), 3);
  EXPECT_EQ(prefs->GetInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(prefs->GetFloat("Volume"), 0.25f);
  EXPECT_EQ(prefs->GetFloat("Tiny"), -1e-38f);
  EXPECT_EQ(prefs->GetString("CurrentName"), "ABCD");
  EXPECT_TRUE(prefs->HasKey("Empty"));
  // The fallback "x" must not come back: an empty string that was stored counts as a value, unlike
  // a missing key.
  EXPECT_EQ(prefs->GetString("Empty", "x"), "");
  EXPECT_FALSE(prefs->HasKey("Missing"));
  EXPECT_FALSE(Log::Contains("Prefs:"));
}

// In a frame the order is Update, LateUpdate, then the flush. The second frame shows it best:
// LateUpdate finds 101 in the file although memory already holds 102, and 102 arrives once the
// frame is over.
TEST_F(StoreTest, AFrameWriteReachesTheFileAtThatFramesEndAndNotBefore) {
  WorldOptions options;
  options.prefsPath = file.string();
  World world(options);
  HeadlessRunner run(world);
  FrameWriter* writer = nullptr;
  world.LoadSceneNow(0, "s", [&](Scene& s) { writer = &s.CreateObject("w").AddComponent<FrameWriter>(); });
  // The path has to be set before the first frame, since LateUpdate opens it.
  writer->file = file;
  Peek peek(file);

  const auto before = world.prefs().flushCount();
  run.StepFrame();
  EXPECT_EQ(writer->seenInFrame.back(), std::nullopt);  // still only in memory during the frame
  EXPECT_EQ(peek.Row("Gold"), "integer:101");
  EXPECT_EQ(world.prefs().flushCount(), before + 1);
  run.StepFrame();
  EXPECT_EQ(writer->seenInFrame.back(), "integer:101");
  EXPECT_EQ(peek.Row("Gold"), "integer:102");
  EXPECT_EQ(world.prefs().flushCount(), before + 2);
}

// Two independent witnesses must stay still: the store's own flush counter and SQLite's data
// version, which would also reveal a commit the counter missed.
TEST_F(StoreTest, FramesThatChangeNothingWriteNothing) {
  WorldOptions options;
  options.prefsPath = file.string();
  World world(options);
  HeadlessRunner run(world);
  world.prefs().SetInt("CurrentBelt", 1);
  world.prefs().SetString("CurrentName", "NAME");
  run.StepFrame();
  Peek peek(file);
  // Taken after the first frame has flushed the two settings. SQLite's data version is only
  // comparable between readings on the same connection, so this Peek is kept for the final check.
  const int version = peek.DataVersion();
  const auto flushes = world.prefs().flushCount();

  run.StepFrames(5);
  // Readers that create missing entries with their defaults write what is already there.
  world.prefs().SetInt("CurrentBelt", 1);
  world.prefs().SetString("CurrentName", "NAME");
  // Deleting a key that does not exist must not mark the store as changed either.
  world.prefs().DeleteKey("NeverWritten");
  EXPECT_FALSE(world.prefs().hasPendingChanges());
  run.StepFrames(5);
  world.prefs().Save();
  world.NotifyApplicationPause(true);

  EXPECT_EQ(world.prefs().flushCount(), flushes);
  EXPECT_EQ(peek.DataVersion(), version);
}

// No frame is stepped here, so whatever reaches the file got there through Save, the pause or the
// quit and not through a frame's end.
TEST_F(StoreTest, SaveAndPauseAndQuitWriteAtOnce) {
  WorldOptions options;
  options.prefsPath = file.string();
  World world(options);
  Peek peek(file);
  world.prefs().SetInt("A", 1);
  world.prefs().Save();
  EXPECT_EQ(peek.Row("A"), "integer:1");
  world.prefs().SetInt("B", 2);
  world.NotifyApplicationPause(false);  // resuming is no reason to write
  EXPECT_EQ(peek.Row("B"), std::nullopt);
  world.NotifyApplicationPause(true);
  EXPECT_EQ(peek.Row("B"), "integer:2");
  world.prefs().SetInt("C", 3);
  world.NotifyApplicationQuit();
  EXPECT_EQ(peek.Row("C"), "integer:3");
}

// The death test runs the block in a child process, and the parent then opens the file the child
// left behind. Frames 1 and 2 were flushed at their ends; frame 3 dies inside Update, before its
// flush, so its key is missing.
TEST_F(StoreTest, ACrashLosesOnlyTheFrameInProgress) {
  struct Crasher : Component {
    int frame = 0;
    void Update() override {
      ++frame;
      prefs().SetInt("Frame" + std::to_string(frame), frame);
      if (frame == 3) std::_Exit(0);  // no destructors, no flush: as a crash would leave it
    }
  };
  const std::string path = file.string();
  EXPECT_EXIT(
      {
        WorldOptions options;
        options.prefsPath = path;
        World world(options);
        world.LoadSceneNow(0, "s", [](Scene& s) { s.CreateObject("c").AddComponent<Crasher>(); });
        HeadlessRunner(world).StepFrames(5);
      },
      ::testing::ExitedWithCode(0), "");
  // Opening after the abrupt exit must find a readable store, not one that gets set aside.
  auto prefs = Prefs::Open(path);
  EXPECT_EQ(prefs->GetInt("Frame1"), 1);
  EXPECT_EQ(prefs->GetInt("Frame2"), 2);
  EXPECT_FALSE(prefs->HasKey("Frame3"));
  EXPECT_FALSE(Log::Contains("cannot be read"));
}

// A getter answers with the stored value when the type fits and otherwise with the caller's
// default; nothing is converted, not even the text "12" to a number.
TEST_F(StoreTest, ATypeMismatchReadsTheDefault) {
  auto prefs = Prefs::InMemory();
  prefs->SetInt("i", 7);
  prefs->SetFloat("f", 1.5f);
  prefs->SetString("s", "12");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asText;
  };
  // The defaults -1, -1.0f and "dflt" differ from all stored values, so a default cannot be
  // mistaken for a hit.
  const Case cases[] = {
      {"i", 7, -1.0f, "dflt"},
      {"f", -1, 1.5f, "dflt"},
      {"s", -1, -1.0f, "12"},  // text that looks like a number is still text
      {"absent", -1, -1.0f, "dflt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs->GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(prefs->GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(prefs->GetString(c.key, "dflt"), c.asText);
  }
  EXPECT_EQ(prefs->GetInt("absent"), 0);
  EXPECT_EQ(prefs->GetString("absent"), "");

  prefs->SetString("i", "now text");  // a write of another type replaces the entry
  EXPECT_EQ(prefs->GetInt("i", -1), -1);
  EXPECT_EQ(prefs->GetString("i"), "now text");
}

// The values are picked to tempt SQLite into converting: a column with integer affinity would turn
// both the text "12" and the real 12.0 into the integer 12, and the getters would then see the
// wrong type after a reopen.
TEST_F(StoreTest, TypesKeepTheirStorageClassInTheFile) {
  auto prefs = Prefs::Open(file.string());
  prefs->SetInt("i", 12);
  prefs->SetString("s", "12");
  prefs->SetFloat("f", 12.0f);
  prefs->Save();
  Peek peek(file);
  EXPECT_EQ(peek.Row("i"), "integer:12");
  EXPECT_EQ(peek.Row("s"), "text:12");
  EXPECT_EQ(peek.Row("f"), "real:12.0");
}

// A refused write leaves the entry as it was: "f" keeps 2.0 and "g" is not created. One message is
// logged per refused call.
TEST_F(StoreTest, NonFiniteFloatsAreRefused) {
  auto prefs = Prefs::InMemory();
  prefs->SetFloat("f", 2.0f);
  prefs->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  prefs->SetFloat("g", std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs->GetFloat("f"), 2.0f);
  EXPECT_FALSE(prefs->HasKey("g"));
  EXPECT_EQ(Log::Count("refused a non-finite value"), 2u);
}

// The delete of "b" is made after a Save, so it has to remove a row already in the file and not
// merely drop an unsaved change.
TEST_F(StoreTest, DeleteKeyAndDeleteAllPersist) {
  {
    auto prefs = Prefs::Open(file.string());
    for (const char* k : {"a", "b", "c"}) prefs->SetInt(k, 1);
    prefs->Save();
    prefs->DeleteKey("b");
    EXPECT_FALSE(prefs->HasKey("b"));
  }
  {
    auto prefs = Prefs::Open(file.string());
    EXPECT_TRUE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    // The flush has to keep the order of these two calls. If the clearing were applied last,
    // "after" would be lost and the final row count would be 0 instead of 1.
    prefs->DeleteAll();
    prefs->SetInt("after", 5);  // a write after DeleteAll in the same frame survives it
  }
  auto prefs = Prefs::Open(file.string());
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_FALSE(prefs->HasKey("c"));
  EXPECT_EQ(prefs->GetInt("after"), 5);
  EXPECT_EQ(Peek(file).Rows(), 1);
}

// Each odd string serves both as a key and as a value. Nine strings give 18 rows; fewer would mean
// that two keys had collapsed into one, for example by being cut at the zero byte.
TEST_F(StoreTest, OddKeysAndValuesRoundTrip) {
  const std::vector<std::string> odd = {
      "it's",   "say \"hi\"",  "'); DROP TABLE prefs; --", "%_*?",        "",
      "tab\tnl\n", "Ünïcødé 武道", std::string("nul\0inside", 10), std::string(2000, 'k'),
  };
  {
    auto prefs = Prefs::Open(file.string());
    for (std::size_t i = 0; i < odd.size(); ++i) {
      prefs->SetInt(odd[i], static_cast<int>(i));
      prefs->SetString("v" + std::to_string(i), odd[i]);
    }
  }
  auto prefs = Prefs::Open(file.string());
  for (std::size_t i = 0; i < odd.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(prefs->GetInt(odd[i], -1), static_cast<int>(i));
    EXPECT_EQ(prefs->GetString("v" + std::to_string(i)), odd[i]);
  }
  EXPECT_EQ(Peek(file).Rows(), static_cast<int>(2 * odd.size()));
}

// Files this store cannot use: each is moved aside untouched and a working store starts.
TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndAFreshStoreStarts) {
  // A case builds its bad file through `make`; the loop below then applies the same checks to all
  // three.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"garbage", [&](const fs::path& p) { WriteBytes(p, std::string(5000, '\x5a') + "not sqlite"); }},
      {"another program's database",
       [&](const fs::path& p) {
         // A valid SQLite file that lacks the store's table has to be set aside too, since it
         // belongs to someone else.
         fs::create_directories(p.parent_path());
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"corrupt pages",
       [&](const fs::path& p) {
         {
           auto prefs = Prefs::Open(p.string());
           for (int i = 0; i < 400; ++i) prefs->SetString("key" + std::to_string(i), std::string(50, 'v'));
         }
         std::string bytes = ReadBytes(p);
         // The 400 values of 50 bytes come to 20000 bytes, so the file surely holds the 12288
         // bytes about to be damaged.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Skipping the first 4096 bytes leaves the SQLite header intact. The file still looks
         // like a database, and the damage has to be noticed in the pages after it.
         for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\xff';
         WriteBytes(p, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without an empty folder, the copy set aside by the previous case would take the name ending
    // in 1 and the path check would fail.
    fs::remove_all(dir);
    Log::Clear();
    c.make(file);
    // Read before the store opens the path, since opening moves the file away.
    const std::string original = ReadBytes(file);

    auto prefs = Prefs::Open(file.string());
    ASSERT_TRUE(prefs->persistent());
    const fs::path aside = file.string() + ".corrupt-1";
    EXPECT_TRUE(Log::Contains("'" + file.string() + "'"));
    EXPECT_TRUE(Log::Contains("moved it to '" + aside.string() + "'"));
    EXPECT_EQ(ReadBytes(aside), original);
    EXPECT_FALSE(prefs->HasKey("key1"));
    prefs->SetInt("fresh", 1);
    // Destroying the store flushes "fresh", so the next line can look for it in the file.
    prefs.reset();
    EXPECT_EQ(Prefs::Open(file.string())->GetInt("fresh"), 1);
  }
}

// The returned stores are dropped at once, which closes the fresh file before the second bad one
// is written over it. The number in the aside name goes up to the next free one: 1 for the first
// file, 2 for the second.
TEST_F(StoreTest, ASecondBadFileDoesNotReplaceTheFirstOneSetAside) {
  WriteBytes(file, "first bad file, long enough to be looked at as a database header....");
  Prefs::Open(file.string());
  WriteBytes(file, "second bad file, long enough to be looked at as a database header...");
  Prefs::Open(file.string());
  EXPECT_EQ(ReadBytes(file.string() + ".corrupt-1").substr(0, 5), "first");
  EXPECT_EQ(ReadBytes(file.string() + ".corrupt-2").substr(0, 6), "second");
}

// A path that cannot be opened is a different case from bad contents: nothing is renamed, and
// settings still work for the session but are not persistent. An empty path ends the same way with
// its own message.
TEST_F(StoreTest, AFileThatCannotBeReachedIsLeftAloneAndTheStoreRunsInMemory) {
  fs::create_directories(file);  // a folder where the file should be
  auto prefs = Prefs::Open(file.string());
  EXPECT_FALSE(prefs->persistent());
  EXPECT_TRUE(Log::Contains("cannot open settings store"));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
  prefs->SetInt("k", 4);
  prefs->Save();
  EXPECT_EQ(prefs->GetInt("k"), 4);

  EXPECT_FALSE(Prefs::Open("")->persistent());
  EXPECT_TRUE(Log::Contains("no settings store path given"));
}

TEST_F(StoreTest, StoredValuesOutsideTheStoreTypesAreKeptAsideAndBigIntegersReadClamped) {
  // Opening and closing once creates the tables that the raw INSERT below needs.
  Prefs::Open(file.string());
  {
    Peek peek(file);
    // Six of the seven rows do not fit. Three integers are beyond 32 bits, a blob has no getter,
    // 1e300 is finite but too large for a float, and 9e999 overflows to infinity in SQLite itself.
    ASSERT_TRUE(peek.Exec("INSERT INTO prefs VALUES ('CurrentMoney', 9223372036854775807), "
                          "('ExamTickets', 99999999999), ('Debt', -4294967296), ('blob', x'0102'), "
                          "('huge', 1e300), ('inf', 9e999), ('ok', 5)"));
  }
  {
    auto prefs = Prefs::Open(file.string());
    // Clamping keeps the sign and the sense of a large amount. Cutting to 32 bits would read this
    // value as -1, 99999999999 as 1215752191 and -4294967296 as 0.
    EXPECT_EQ(prefs->GetInt("CurrentMoney"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs->GetInt("ExamTickets"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs->GetInt("Debt"), std::numeric_limits<int>::min());
    EXPECT_FALSE(prefs->HasKey("blob"));
    EXPECT_FALSE(prefs->HasKey("huge"));
    EXPECT_FALSE(prefs->HasKey("inf"));
    EXPECT_EQ(prefs->GetInt("ok"), 5);
    EXPECT_EQ(Log::Count("holds an unusable value"), 6u);
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));  // one bad entry is no bad file
    // The game writes its defaults and spends from the clamped wallet: the originals stay.
    prefs->SetFloat("huge", 1.0f);
    prefs->SetFloat("inf", 1.0f);
    prefs->SetInt("CurrentMoney", 10);
  }
  Peek peek(file);
  EXPECT_EQ(peek.Aside("CurrentMoney"), "integer:9223372036854775807");
  EXPECT_EQ(peek.Aside("ExamTickets"), "integer:99999999999");
  EXPECT_EQ(peek.Aside("blob"), "blob:0102");
  EXPECT_EQ(peek.Aside("huge"), "real:1.0e+300");
  EXPECT_EQ(peek.Aside("inf"), "real:Inf");
  EXPECT_EQ(peek.Aside("ok"), std::nullopt);

  // The log is emptied because the six messages of the first start would otherwise be counted
  // again. The aside table must also stay at six rows, with no second copies.
  Log::Clear();  // a second start finds them again and says nothing more
  auto again = Prefs::Open(file.string());
  EXPECT_EQ(again->GetInt("ExamTickets"), std::numeric_limits<int>::max());
  EXPECT_EQ(Log::Count("holds an unusable value"), 0u);
  EXPECT_EQ(peek.AsideRows(), 6);
}

// A game that reads with a default and writes it back would wipe out a value of another type. The
// old value therefore moves to the aside table when the write replaces it.
TEST_F(StoreTest, AValueReadAsAnotherTypeIsKeptAsideBeforeTheDefaultReplacesIt) {
  {
    auto prefs = Prefs::Open(file.string());
    prefs->SetString("CurrentBelt", "abc");
    prefs->SetFloat("CurrentMoney", 12.5f);
  }
  {
    auto prefs = Prefs::Open(file.string());
    for (int read = 0; read < 3; ++read) {
      EXPECT_EQ(prefs->GetInt("CurrentBelt", 1), 1);
      EXPECT_EQ(prefs->GetInt("CurrentMoney", 0), 0);
    }
    EXPECT_EQ(Log::Count("holds another type"), 2u);  // once per key, however often it is read
    prefs->SetInt("CurrentBelt", 1);
    prefs->SetInt("CurrentMoney", 0);
    prefs->SetString("fresh", "x");
    // The text "x" was not saved in between, so a value that existed only in memory is kept aside
    // as well.
    prefs->SetInt("fresh", 3);  // a write of another type keeps what it replaces too
  }
  Peek peek(file);
  EXPECT_EQ(peek.Row("CurrentBelt"), "integer:1");
  EXPECT_EQ(peek.Aside("CurrentBelt"), "text:abc");
  EXPECT_EQ(peek.Aside("CurrentMoney"), "real:12.5");
  EXPECT_EQ(peek.Aside("fresh"), "text:x");
}

// A failed flush must not drop the pending changes, must not count as a flush, and must not fill
// the log: three failing frames give one message.
TEST_F(StoreTest, AWriteErrorKeepsTheChangesAndTheNextFlushWritesThem) {
  WorldOptions options;
  options.prefsPath = file.string();
  World world(options);
  HeadlessRunner run(world);
  world.prefs().SetInt("Gold", 1);
  run.StepFrame();

  Peek locker(file);
  // BEGIN IMMEDIATE takes SQLite's write lock without changing anything, so the store's own writes
  // fail until the COMMIT below.
  ASSERT_TRUE(locker.Exec("BEGIN IMMEDIATE"));  // another writer holds the file
  world.prefs().SetInt("Gold", 2);
  const auto flushes = world.prefs().flushCount();
  run.StepFrames(3);
  EXPECT_EQ(world.prefs().GetInt("Gold"), 2);
  EXPECT_TRUE(world.prefs().hasPendingChanges());
  EXPECT_EQ(world.prefs().flushCount(), flushes);
  EXPECT_EQ(Log::Count("cannot write settings store"), 1u);

  ASSERT_TRUE(locker.Exec("COMMIT"));
  run.StepFrame();
  EXPECT_FALSE(world.prefs().hasPendingChanges());
  EXPECT_EQ(locker.Row("Gold"), "integer:2");
  EXPECT_TRUE(Log::Contains("is written again"));
}

// The flush counter goes up even without a file behind the store, so it counts flushes of changes
// and not disk writes.
TEST_F(StoreTest, AnInMemoryStoreTouchesNoFile) {
  World world;
  HeadlessRunner run(world);
  EXPECT_FALSE(world.prefs().persistent());
  world.prefs().SetInt("x", 1);
  run.StepFrame();
  EXPECT_EQ(world.prefs().flushCount(), 1u);
  EXPECT_EQ(world.prefs().GetInt("x"), 1);
  EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
