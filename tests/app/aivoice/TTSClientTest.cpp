// The text-to-speech client on the voice service as built (one service for
// the program, started by the client's own host) and on the loopback error
// server over TLS: headers, body, hash, reuse, tokens, failures.
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <json/json.h>

#include "LoopbackServer.h"
#include "MachineSettingsFile.h"
#include "Mp3Check.h"
#include "QFWorkProc.h"
#include "ZEChildProcess.h"
#include "ZEHttpPost.h"
#include "ZESystemInfo.h"
#include "ZEAIVoiceCatalogue.h"
#include "ZETTSClient.h"
#include "ZEVoiceServiceHost.h"
#include "VoiceSynth.h"

namespace {

// Runs a speech client first against a real service process and then against scripted TLS servers
// on 127.0.0.1. A job carries a voice, rates, a text and a reply buffer; a case submits it, the
// worker posts it, and the case then reads the status, the last good job and the reply bytes. The
// worker's first step is the login, so a case starts the worker and waits for idle before it
// submits anything. The LocalService fixture keeps one client and its token for its cases, while
// the error cases build a server and a client for themselves.
const std::string kFixtures = QV_TEST_FIXTURES;

SZE_TTS_SETTINGS LocalSettings()
{
    // No host is set here, so the client works with the program named by serviceProgram. The error
    // cases take these same settings and add a host to reach their own server.
    SZE_TTS_SETTINGS settings;
    settings.account = "tester@qorvantel.app";
    settings.serviceCode = "947API582";
    settings.serviceProgram = QV_VOICE_SERVICE;
    return settings;
}

// Waits (30 s at most) for the worker's step to end.
bool WaitIdle(CZETTSClient& client)
{
    // The deadline keeps a worker that hangs from hanging the whole test program. The busy flag is
    // looked at first, so a client that is already idle returns true without sleeping.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (client.m_nBusy.load() != 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void SetText(SZE_TTS_JOB& job, const std::u16string& text)
{
    // ASSERT_EQ needs a function that returns void. A refused text ends this helper and fails the
    // test, but the caller goes on with the job as it is.
    ASSERT_EQ(ZE_TTSJobSetText(&job, text.c_str(), int(text.size())), 0);
}

// Submits and waits; answers started.
int RunJob(CZETTSClient& client, SZE_TTS_JOB& job)
{
    // -1 is neither of the answers expected from Submit, so a value left unwritten shows: 1 means
    // that the worker took the job, 0 that the held result answered it.
    int started = -1;
    EXPECT_EQ(client.Submit(&job, started), 1);
    // The worker writes the status, the last job and the reply, so callers read them after this
    // wait.
    EXPECT_TRUE(WaitIdle(client));
    return started;
}

// One client on the service as built, shared by the program's cases.
class LocalService : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Made once for the suite, so the cases inherit the token, the held job and the post count
        // of those before them. Compare post counts as differences, not as totals.
        s_client = new CZETTSClient(LocalSettings());
        ASSERT_TRUE(s_client->StartWorker());
        ASSERT_TRUE(WaitIdle(*s_client)); // the first step logs in
    }
    static void TearDownTestSuite()
    {
        delete s_client;
        s_client = nullptr;
    }
    static CZETTSClient* s_client;
};
CZETTSClient* LocalService::s_client = nullptr;

} // namespace

TEST(TTSJob, HeaderBlockBodyAndHash)
{
    // No worker is started here, so nothing else touches the token set by hand below.
    CZETTSClient client(LocalSettings());
    client.m_strToken = "tok123";
    const CVXWString& withToken = client.BuildHeaders(true);
    // The comparison is exact: with a token the block ends without a line break, without one it
    // ends in CRLF.
    EXPECT_EQ(std::u16string(withToken.GetString()),
              u"Content-Type: application/json\r\nService-Code: 947API582\r\nAuthorization:Bearer tok123");
    EXPECT_EQ(std::u16string(client.BuildHeaders(false).GetString()),
              u"Content-Type: application/json\r\nService-Code: 947API582\r\n");

    SZE_TTS_JOB job;
    // Numbers become names in the body: voice 16 is vos-male09, emotion 1 is happy, language 1 is
    // en. Pitch and speed are tenths around 1.0, so 2 gives 1.2 and -1 gives 0.9.
    job.m_nVoice = 16;
    job.m_nEmotion = 1;
    job.m_nLanguage = 1;
    job.m_nPitch = 2;
    job.m_nSpeed = -1;
    SetText(job, u"안녕");
    // The two syllables take three UTF-8 bytes apiece and the size counts one byte more: 2 * 3 + 1
    // = 7.
    EXPECT_EQ(job.m_nTextSize, 7u);
    // A fixed number pins the hash, so a change to what goes into it shows here even when the
    // client still agrees with itself.
    EXPECT_EQ(ZE_TTSJobHash(&job), 0x47FDF9F4u);
    job.m_nSampleRate = 44100;
    EXPECT_EQ(ZE_TTSJobHash(&job), 0x47FDF9F4u) << "the rate is not part of the hash";

    job.m_nSampleRate = 24000;
    std::string body;
    ASSERT_EQ(ZE_TTSJobBuildBody(&job, body), 1);
    // Compared byte for byte, so the member order, the line breaks and the unquoted numbers count
    // too.
    EXPECT_EQ(body, "{\n\"voiceName\":\"vos-male09\",\n\"emotion\":\"happy\",\n\"language\":\"en\",\n"
                    "\"pitch\":1.2,\n\"speed\":0.9,\n\"fileFormat\":\"MP3\",\n\"sampleRate\":24000,\n"
                    "\"text\":\"안녕\"\n}\n");

    // A trailing backslash, a lone CR and quotes arrive as typed.
    const std::u16string awkward = u"a \"b\" c\\\rd\\";
    SetText(job, awkward);
    ASSERT_EQ(ZE_TTSJobBuildBody(&job, body), 1);
    // One line break follows the opening brace, one each of the eight members and one the closing
    // brace: 1 + 8 + 1 = 10. An eleventh would mean that the typed text had put a raw one into the
    // body.
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 10);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // A real parser shows that the escapes are valid JSON and turn back into the typed text, which
    // counting lines can't.
    ASSERT_TRUE(reader->parse(body.data(), body.data() + body.size(), &root, &errors)) << errors;
    EXPECT_EQ(root["text"].asString(), "a \"b\" c\\\rd\\");

    // A job without a voice gets no body: 0 instead of 1. SynthesisReuseAndTokens meets the same
    // job as status 10.
    job.m_nVoice = -1;
    EXPECT_EQ(ZE_TTSJobBuildBody(&job, body), 0);
}

TEST(TTSJob, TextLimits)
{
    // Lengths are in UTF-16 units and 120 is the longest accepted, so 118 letters and one
    // surrogate pair just fit. The answers are 0 for accepted, 3 for too long and 2 for an empty
    // text, a null pointer or half a surrogate pair.
    const struct {
        std::u16string text;
        int answer;
    } cases[] = {
        {std::u16string(120, u'a'), 0},
        {std::u16string(121, u'a'), 3},
        {u"", 2},
        {std::u16string(119, u'a') + u"\xD83D", 2}, // a pair cut at 120
        {u"\xDE00 lone", 2},
        {u"tab\tquote\"ctl\x01", 0},
        {std::u16string(118, u'a') + u"\xD83D\xDE00", 0},
    };
    for (const auto& c : cases) {
        SZE_TTS_JOB job;
        EXPECT_EQ(ZE_TTSJobSetText(&job, c.text.c_str(), int(c.text.size())), c.answer) << c.text.size();
    }
    SZE_TTS_JOB job;
    EXPECT_EQ(ZE_TTSJobSetText(&job, nullptr, 3), 2);
    const struct {
        int value;
        // The rate is 1.0 plus a tenth per step: 3 gives 1.3 and -5 gives 0.5. Values beyond five
        // steps, such as 6 and -9, give 1.0 and not the nearest end.
        const char* text;
    } rates[] = {{-5, "0.5"}, {-1, "0.9"}, {0, "1.0"}, {3, "1.3"}, {5, "1.5"}, {6, "1.0"}, {-9, "1.0"}};
    for (const auto& r : rates)
        EXPECT_STREQ(ZE_TTSRateText(r.value), r.text);
}

TEST_F(LocalService, SynthesisReuseAndTokens)
{
    CZETTSClient& client = *s_client;
    ASSERT_NE(client.m_nTokenTime, 0) << "the first step logged in";
    SZE_TTS_JOB job;
    job.m_nVoice = 0;
    job.m_nLanguage = 1;
    SetText(job, u"Hello from the voice service.");
    EXPECT_EQ(RunJob(client, job), 1);
    ASSERT_EQ(client.m_nStatus.load(), 0);
    // This compares addresses: the client holds the caller's own job, not a copy, so the job has
    // to live as long as the client may hand it out.
    ASSERT_EQ(client.GetLastJob(), &job);
    const Mp3Facts facts = DecodeMp3(job.m_pReply->m_pData, job.m_pReply->m_nDataLength);
    EXPECT_TRUE(facts.decoded);
    EXPECT_EQ(facts.sampleRate, 24000);

    // The same job again: answered from memory, no request.
    const int posts = client.m_nPostCount.load();
    int started = -1;
    // No wait is needed here: with started at 0 the worker got nothing to do, and the unchanged
    // post count shows that no request went out.
    EXPECT_EQ(client.Submit(&job, started), 1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(client.m_nPostCount.load(), posts);
    // Only the rate changed: still the same result.
    job.m_nSampleRate = 22050;
    EXPECT_EQ(client.Submit(&job, started), 1);
    EXPECT_EQ(started, 0);
    job.m_nSampleRate = 24000;

    // A token 176399 s old is reused; one 176400 s old is fetched anew.
    const struct {
        int64_t age;
        // One post is the synthesis alone; two are a login and then the synthesis.
        int posts;
    } tokens[] = {{ZE_TTS_TOKEN_LIFETIME - 1, 1}, {ZE_TTS_TOKEN_LIFETIME, 2}};
    for (const auto& t : tokens) {
        // The speed goes from 0 to 1 and then to 2. Without a change the held result would answer
        // and neither turn would post anything.
        job.m_nSpeed = job.m_nSpeed == 1 ? 2 : 1; // a changed job
        // The stamp is moved back instead of the clock. The worker is idle at this point, so it
        // isn't using the stamp meanwhile.
        client.m_nTokenTime = ZE_GetLocalTimeStamp() - t.age;
        const int before = client.m_nPostCount.load();
        EXPECT_EQ(RunJob(client, job), 1);
        EXPECT_EQ(client.m_nStatus.load(), 0);
        EXPECT_EQ(client.m_nPostCount.load() - before, t.posts) << t.age;
    }

    // A job without a voice: status 10, the last result forgotten.
    job.m_nVoice = -1;
    // Submit still takes the job and answers 1; the missing voice comes out through the status
    // once the worker has run.
    EXPECT_EQ(RunJob(client, job), 1);
    EXPECT_EQ(client.m_nStatus.load(), 10);
    EXPECT_EQ(client.GetLastJob(), nullptr);
}

TEST_F(LocalService, LanguagesSpeedsAndEveryVoice)
{
    CZETTSClient& client = *s_client;
    SZE_TTS_JOB job;
    job.m_nVoice = 3;
    const char16_t* const lines[] = {u"안녕하세요, 반갑습니다.", u"Good morning, everyone.", u"おはようございます。",
                                     u"你好，早上好。", u"Buenos días a todos."};
    for (int language = 0; language < 5; ++language) {
        // The position in lines is the language number, 1 being the English that the body test
        // sees as "en". Keep the two in step when adding a line.
        job.m_nLanguage = language;
        SetText(job, lines[language]);
        RunJob(client, job);
        ASSERT_EQ(client.m_nStatus.load(), 0) << language;
        // Decoded before the next job runs, because that job writes its audio into the same reply.
        const Mp3Facts short_ = DecodeMp3(job.m_pReply->m_pData, job.m_pReply->m_nDataLength);
        // Three times the text must give more samples, which a fixed clip would not. The longest
        // line has 23 characters, so 69 stay within the limit of 120.
        SetText(job, std::u16string(lines[language]) + lines[language] + lines[language]);
        RunJob(client, job);
        const Mp3Facts long_ = DecodeMp3(job.m_pReply->m_pData, job.m_pReply->m_nDataLength);
        EXPECT_TRUE(short_.decoded && long_.decoded) << language;
        EXPECT_EQ(short_.sampleRate, 24000);
        EXPECT_GT(long_.samples, short_.samples) << language;
    }
    job.m_nLanguage = 1;
    SetText(job, u"One two three four five six seven.");
    int64_t samples[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Speed 5 is sent as 1.5 and -5 as 0.5, a factor of three, so the lengths differ clearly.
        job.m_nSpeed = i == 0 ? 5 : -5;
        RunJob(client, job);
        samples[i] = DecodeMp3(job.m_pReply->m_pData, job.m_pReply->m_nDataLength).samples;
    }
    EXPECT_LT(samples[0], samples[1]) << "speed 5 is shorter than -5";

    job.m_nSpeed = 0;
    SetText(job, u"Hi");
    for (int voice = 0; voice < ZE_AIVOICE_COUNT; ++voice) {
        job.m_nVoice = voice;
        RunJob(client, job);
        ASSERT_EQ(client.m_nStatus.load(), 0) << voice;
        ASSERT_TRUE(ZE_LooksLikeMp3(job.m_pReply->m_pData, job.m_pReply->m_nDataLength)) << voice;
    }
}

TEST_F(LocalService, RefusesOtherTokensAndBadRequests)
{
    // Straight to the service, with its certificate: what a stranger sends.
    CZEVoiceServiceHost host(QV_VOICE_SERVICE);
    SZE_VOICE_ENDPOINT endpoint;
    bool restarted = false;
    ASSERT_TRUE(host.EnsureRunning(endpoint, restarted));
    // The first row of the second table proves that this body is accepted. Several bad bodies
    // differ from it in one place, so their refusal can be laid to that place.
    const std::string good = "{\n\"voiceName\":\"vos-kt64\",\n\"emotion\":\"neutral\",\n\"language\":\"en\",\n"
                             "\"pitch\":1.0,\n\"speed\":1.0,\n\"fileFormat\":\"MP3\",\n\"sampleRate\":24000,\n"
                             "\"text\":\"Hi\"\n}\n";
    const struct {
        const char* path;
        std::u16string headers;
        std::string body;
        uint32_t status;
    } cases[] = {
        {"/api/v1/voice-synthesis", u"Content-Type: application/json\r\n", good, 401},
        {"/api/v1/voice-synthesis", u"Authorization:Bearer 0123456789", good, 401},
        {"/api/v1/token/authenticate", u"", "{\"email\":\"x\",\"password\":\"guess\"}", 401},
        {"/api/v1/token/authenticate", u"", "{\"email\":\"x\",", 400},
    };
    for (const auto& c : cases) {
        CZEHttpPost post;
        SZE_RECV_DATA reply;
        // Post answers 0 for a refusal; the status code checked next shows that the service did
        // reply and why.
        EXPECT_EQ(post.Post(endpoint.baseUrl + c.path, CVXWString(c.headers.c_str()), c.body.data(),
                            int(c.body.size()), &reply, &endpoint.caPem),
                  0);
        EXPECT_EQ(post.m_nStatusCode, c.status) << c.path;
    }
    // With its password: a token, then the bad bodies get a 4xx.
    CZEHttpPost post;
    SZE_RECV_DATA reply;
    const std::string login = "{\"email\":\"x\",\"password\":\"" + endpoint.password + "\"}";
    ASSERT_EQ(post.Post(endpoint.baseUrl + "/api/v1/token/authenticate", CVXWString(u""), login.data(),
                        int(login.size()), &reply, &endpoint.caPem),
              1);
    Json::Value root;
    // The parse result isn't looked at, since a reply without the token gives an empty string and
    // the assertion below catches that.
    Json::Reader().parse(std::string(reinterpret_cast<char*>(reply.m_pData), reply.m_nDataLength), root);
    const std::string token = root["data"]["access_token"].asString();
    ASSERT_FALSE(token.empty());
    const std::u16string auth = u"Authorization:Bearer " + std::u16string(token.begin(), token.end());
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string body = good;
        // The text to change must occur in the good body; otherwise find gives npos and replace
        // throws.
        body.replace(body.find(from), from.size(), to);
        return body;
    };
    const struct {
        std::string body;
        // Pitch 1.6 and speed 0.4 lie one step outside the 0.5 to 1.5 that the client's own rates
        // cover, and a quoted number is refused as well.
        uint32_t status;
    } bodies[] = {
        {good, 200},
        {replace("vos-kt64", "vos-nobody"), 404},
        {replace("\"pitch\":1.0", "\"pitch\":1.6"), 400},
        {replace("\"speed\":1.0", "\"speed\":0.4"), 400},
        {replace("\"speed\":1.0", "\"speed\":\"1.0\""), 400},
        {"{\"voiceName\":", 400},
        {std::string(70000, ' '), 413},
    };
    for (const auto& b : bodies) {
        CZEHttpPost one;
        SZE_RECV_DATA answer;
        one.Post(endpoint.baseUrl + "/api/v1/voice-synthesis", CVXWString(auth.c_str()), b.body.data(),
                 int(b.body.size()), &answer, &endpoint.caPem);
        EXPECT_EQ(one.m_nStatusCode, b.status) << b.body.substr(0, 60);
    }
    host.Stop();
    EXPECT_EQ(host.ProcessId(), 0);
}

TEST(VoiceService, EndsWithItsParent)
{
    // A shell starts the service and is killed: the service must go too.
    SZE_CHILD_PROCESS shell;
    const std::vector<std::string> environment = {"QV_VOICE_TOKEN=0123456789abcdef0123"};
    // In the script $0 is the argument after it, the service's path. The shell starts the service
    // in the background, prints its process number and waits, so it stays the parent until it is
    // killed.
    ASSERT_EQ(ZE_RunProcessWithPipes({"/bin/sh", "-c", "\"$0\" & echo pid $!; wait", QV_VOICE_SERVICE}, &shell,
                                     &environment),
              0);
    std::string out;
    char buffer[4096];
    int pid = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The shell's pid line and the service's certificate share one pipe and may come in either
    // order, so reading goes on until both are there.
    while ((pid == 0 || out.find("END CERTIFICATE") == std::string::npos) &&
           std::chrono::steady_clock::now() < deadline) {
        const int got = shell.output->ReadRaw(buffer, sizeof buffer);
        if (got <= 0)
            break;
        out.append(buffer, size_t(got));
        const size_t at = out.find("pid ");
        if (at != std::string::npos)
            pid = atoi(out.c_str() + at + 4);
    }
    ASSERT_GT(pid, 0) << out;
    ASSERT_NE(out.find("END CERTIFICATE"), std::string::npos);
    // Signal 0 sends nothing and asks whether the process exists. Without this check a service
    // that had already ended by itself would pass.
    ASSERT_EQ(::kill(pid, 0), 0);
    shell.Terminate();
    shell.Wait(-1);
    // The orphan is reaped by init (or the nearest subreaper); it is gone
    // when signal 0 no longer reaches it.
    bool gone = false;
    for (int i = 0; i < 3000 && !gone; ++i) {
        gone = ::kill(pid, 0) != 0;
        if (!gone) {
            // Signal 0 still reaches a process that has ended but isn't reaped, so its state is
            // read too; 3000 turns of 10 ms give it about 30 s.
            std::ifstream status("/proc/" + std::to_string(pid) + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("State:", 0) == 0 && line.find('Z') != std::string::npos)
                    gone = true; // ended, waiting for its reaper
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_TRUE(gone);
}

namespace {

std::string LoginReply(const std::string& token)
{
    return "{\"success\":true,\"message\":\"authenticate\",\"data\":{\"access_token\":\"" + token + "\"}}";
}

// A real MP3 to answer with, made once by the synthesis library.
const std::string& SomeMp3()
{
    static const std::string mp3 = [] {
        std::vector<int16_t> tone(24000);
        // The sign flips every 40 samples, so a wave takes 80, which is 300 Hz at 24000 samples a
        // second. The tone lasts one second.
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = int16_t(8000 * ((i / 40) % 2 ? 1 : -1));
        std::vector<uint8_t> bytes;
        std::string error;
        ZE_VoiceEncodeMp3(tone, 24000, 24000, bytes, error);
        return std::string(bytes.begin(), bytes.end());
    }();
    return mp3;
}

} // namespace

TEST(TTSClientErrors, ErrorServerCases)
{
    // Made here first, so an encoder that gives nothing fails at once and not as puzzling statuses
    // in the table.
    ASSERT_FALSE(SomeMp3().empty());
    using Reply = LoopbackServer::Reply;
    const Reply goodLogin {200, "application/json", LoginReply("T1")};
    const Reply audio {200, "application/octet-stream", SomeMp3()};
    const struct {
        const char* name;
        Reply login;
        Reply synthesis;
        // A failed login, a refused answer, a broken download and a wrong certificate all come out
        // as 2; 0 is the good row.
        int status;
        // The last two rows have the same replies and differ in the certificate alone, so that is
        // what makes the second one fail.
        std::string certificate = "loopback";
    } cases[] = {
        {"failed login", {401, "application/json", "{\"success\":false,\"message\":\"no\",\"data\":null}"}, audio, 2},
        {"login typed with a charset", {200, "application/json; charset=utf-8", LoginReply("T1")}, audio, 2},
        {"login without data", {200, "application/json", "{\"success\":true,\"message\":\"authenticate\",\"data\":null}"},
         audio, 2},
        {"5xx", goodLogin, {503, "application/octet-stream", SomeMp3()}, 2},
        {"JSON answer", goodLogin, {200, "application/json", "{\"success\":false}"}, 2},
        {"slow answer", goodLogin, {200, "application/octet-stream", SomeMp3(), 100, SIZE_MAX, 1500}, 2},
        {"cut off", goodLogin, {200, "application/octet-stream", SomeMp3(), 0, 1000}, 2},
        {"not an MP3", goodLogin, {200, "application/octet-stream", std::string(4000, 'x')}, 2},
        {"malformed login JSON", {200, "application/json", "{\"success\":tru"}, audio, 2},
        {"wrong member types", {200, "application/json", "{\"success\":\"true\",\"message\":\"authenticate\"}"},
         audio, 2},
        {"good", goodLogin, audio, 0},
        {"otherhost certificate", goodLogin, audio, 2, "otherhost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and client for each row keep tokens and held jobs from reaching the next.
        // The handlers refer to the row itself, which outlives the server.
        LoopbackServer server({{"/api/v1/token/authenticate", [&](auto&, auto&) { return c.login; }},
                               {"/api/v1/voice-synthesis", [&](auto&, auto&) { return c.synthesis; }}},
                              kFixtures + "/" + c.certificate + ".crt", kFixtures + "/" + c.certificate + ".key");
        MachineSettingsFile machine({{"CABundle", kFixtures + "/loopback.crt"}});
        SZE_TTS_SETTINGS settings = LocalSettings();
        settings.host = "https://127.0.0.1:" + std::to_string(server.Port());
        settings.password = "secret";
        // Tight limits, so that the slow row ends as a failure instead of being read to its end.
        settings.lowSpeedTimeS = 1;
        settings.lowSpeedLimit = 1000;
        CZETTSClient client(settings);
        ASSERT_TRUE(client.StartWorker());
        ASSERT_TRUE(WaitIdle(client));
        SZE_TTS_JOB job;
        job.m_nVoice = 1;
        SetText(job, u"Hello");
        // A held last result must be forgotten by a failure.
        client.SetLastJob(&job);
        RunJob(client, job);
        EXPECT_EQ(client.m_nStatus.load(), c.status);
        if (c.status) {
            EXPECT_EQ(client.GetLastJob(), nullptr);
            // Bytes of a partly read or refused answer must go as well, or a caller could take
            // them for audio.
            EXPECT_EQ(ZE_RecvDataGetSize(job.m_pReply), 0);
        } else {
            EXPECT_EQ(client.GetLastJob(), &job);
            EXPECT_NE(server.LastHead().find("Authorization:Bearer T1\r\n"), std::string::npos)
                << server.LastHead();
        }
    }
}

TEST(TTSClientErrors, ExpiredTokenLogsInAgainAndStopEndsDownload)
{
    using Reply = LoopbackServer::Reply;
    std::atomic<int> logins {0};
    std::atomic<bool> refuseOnce {true};
    std::atomic<bool> slow {false};
    LoopbackServer server(
        {{"/api/v1/token/authenticate",
          [&](auto&, auto&) { return Reply {200, "application/json", LoginReply("T" + std::to_string(++logins))}; }},
         {"/api/v1/voice-synthesis",
          [&](auto&, auto&) {
              // Tested before the refusal below. The zero bytes make the body far longer than the
              // clip, so the download is still running when the case stops it.
              if (slow)
                  return Reply {200, "application/octet-stream", SomeMp3() + std::string(200000, '\0'), 1000,
                                SIZE_MAX, 50};
              // exchange gives back the old value, so the first request gets the 401 and later
              // ones the audio.
              if (refuseOnce.exchange(false))
                  return Reply {401, "application/json", "{\"success\":false}"};
              return Reply {200, "application/octet-stream", SomeMp3()};
          }}},
        kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
    MachineSettingsFile machine({{"CABundle", kFixtures + "/loopback.crt"}});
    SZE_TTS_SETTINGS settings = LocalSettings();
    settings.host = "https://127.0.0.1:" + std::to_string(server.Port());
    CZETTSClient client(settings);
    ASSERT_TRUE(client.StartWorker());
    ASSERT_TRUE(WaitIdle(client));
    EXPECT_EQ(logins.load(), 1);
    SZE_TTS_JOB job;
    job.m_nVoice = 5;
    SetText(job, u"Again");
    RunJob(client, job);
    EXPECT_EQ(client.m_nStatus.load(), 0) << "a refused token: one new login, then the audio";
    EXPECT_EQ(logins.load(), 2);
    EXPECT_EQ(client.GetLastJob(), &job);

    // Stopping the worker mid-download: status 5, an empty reply.
    slow = true;
    SetText(job, u"Slowly");
    ZE_RecvDataClear(job.m_pReply, true); // so the wait below sees the new bytes
    int started = 0;
    ASSERT_EQ(client.Submit(&job, started), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waiting for the first bytes makes sure that the stop falls inside the download and that
    // there is something to clear.
    while (job.m_pReply->m_nDataLength == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(job.m_pReply->m_nDataLength, 0u);
    // The stop as StopWorker does it, reading the status before it resets.
    client.m_pWorker->Stop();
    EXPECT_EQ(client.m_nStatus.load(), 5);
    EXPECT_EQ(ZE_RecvDataGetSize(job.m_pReply), 0);
    client.StopWorker();
}
