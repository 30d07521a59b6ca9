/*
 * Runs HTTP requests side by side on one shared curl multi handle. A new Transfer checks and
 * configures its State, which then joins the Pool. Nothing moves by itself: IsDone and Settle call
 * Poll, which advances every transfer in flight, passes completed ones to Finish and fails those
 * out of time. Each outcome goes through End, which marks the State done and takes it out of the
 * pool; failures are reported in the Response. The pool has no lock, so all calls must come from
 * one thread.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <csignal>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>

#include "engine/codec/Codec.h"
#include "engine/text/Text.h"

namespace wb::net {

using Clock = std::chrono::steady_clock;

struct Transfer::State {
    Request request;
    Response response;
    // Declared before the handle and so destroyed after it: curl does not copy the list and needs
    // it for as long as the handle may use it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    Clock::time_point started = Clock::now();
    double skippedSeconds = 0;
    Clock::duration waitedFor{};  // by Settle
    bool done = false;

    // Takes an unfinished transfer out of the pool before its handle is cleaned up; for a finished
    // one Fail does nothing.
    ~State() { Fail(ErrorKind::Network, "Request aborted"); }

    void Start();
    void Configure();
    void Finish(CURLcode code);
    void Fail(ErrorKind kind, std::string_view error);
    void End();
    bool HasTimedOut() const;
};

namespace {

constexpr long kMaxRedirects = 8;

/// The transfers in flight, and the connections that they share.
class Pool {
public:
    static Pool& Shared() {
        // Never destroyed: at exit, other statics may still hold transfers.
        static Pool& pool = *new Pool;
        return pool;
    }

    const std::vector<Transfer::State*>& InFlight() const { return mInFlight; }

    void Add(Transfer::State& transfer) {
        mInFlight.push_back(&transfer);
        curl_multi_add_handle(mMulti, transfer.handle.get());
    }

    void Remove(Transfer::State& transfer) {
        // A transfer that failed in Start was never added, so curl is told only when the list
        // really held it.
        if (std::erase(mInFlight, &transfer) > 0) curl_multi_remove_handle(mMulti, transfer.handle.get());
    }

    void Poll() {
        int count = 0;
        curl_multi_perform(mMulti, &count);
        while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
            Transfer::State* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Finish removes the handle from the multi handle, which invalidates the message, so
            // nothing may read the message after this call.
            transfer->Finish(message->data.result);
        }
        // Backwards, because Fail erases the entry at i and only shifts those already visited.
        for (std::size_t i = mInFlight.size(); i-- > 0;) {
            if (mInFlight[i]->HasTimedOut()) mInFlight[i]->Fail(ErrorKind::Network, kTimeoutText);
        }
    }

    // Sleeps until a socket is ready, but for 5 ms at most, so that Settle checks its patience and
    // the timeouts regularly without spinning.
    void WaitForActivity() {
        constexpr int kLongestWaitMilliseconds = 5;
        curl_multi_poll(mMulti, nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }

private:
    Pool() {
        // OpenSSL writes to sockets itself, and a peer that has hung up must fail the transfer, not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
        // The cache would otherwise shrink with the number of transfers, and close connections between bursts.
        curl_multi_setopt(mMulti, CURLMOPT_MAXCONNECTS, 16L);
    }

    CURLM* mMulti = nullptr;
    std::vector<Transfer::State*> mInFlight;
};

/// For curl's callbacks, which may not remove a transfer: they note why, and Finish follows.
void NoteError(Transfer::State& transfer, ErrorKind kind, std::string_view error) {
    transfer.response.errorKind = kind;
    transfer.response.error = error;
}

std::size_t OnData(char* data, std::size_t, std::size_t count, Transfer::State* transfer) {
    // A body of exactly maxBodyBytes still passes: with a limit of 100 and 90 bytes held, a chunk
    // of 10 is taken and one of 11 refused. Returning 0 for a chunk that has bytes makes curl stop
    // the transfer.
    if (transfer->response.body.size() + count > transfer->request.maxBodyBytes) {
        NoteError(*transfer, ErrorKind::Other, "The answer is too large");
        return 0;
    }
    transfer->response.body.append(data, count);
    return count;
}

std::string PeerCertificate(CURL* handle) {
    const curl_tlssessioninfo* session = nullptr;
    curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &session);
    if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals) return {};
    const X509* certificate = SSL_get0_peer_certificate(static_cast<const SSL*>(session->internals));
    if (!certificate) return {};
    // The first call only measures the DER form, the second writes it. The write goes through a
    // separate cursor because i2d_X509 moves the pointer it is given. A negative result counts as
    // 0 and gives an empty string, which OnConnected refuses.
    std::string bytes(std::max(i2d_X509(certificate, nullptr), 0), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
    if (!bytes.empty()) i2d_X509(certificate, &cursor);
    return bytes;
}

/// Runs before each request is sent, on a reused connection too.
int OnConnected(Transfer::State* transfer, char*, char*, int, int) {
    const std::string certificate = PeerCertificate(transfer->handle.get());
    if (!certificate.empty() && transfer->request.certificateCheck(certificate)) return CURL_PREREQFUNC_OK;
    NoteError(*transfer, ErrorKind::Network, kCertificateRefusedText);
    return CURL_PREREQFUNC_ABORT;
}

bool IsOneLine(std::string_view text) {
    // The length is given because the NUL would otherwise end the set. A line break could start
    // another header, and a NUL would cut the text short where it is passed on as a C string.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

bool IsWellFormed(const Request& request) {
    return IsOneLine(request.url) && std::ranges::all_of(request.headers, [](const auto& header) {
               return IsOneLine(header.first) && IsOneLine(header.second);
           });
}

const char* ProtocolsFor(const Request& request) {
    if (request.certificateCheck) return "https";
    return request.allowLocalFile ? "http,https,file" : "http,https";
}

}  // namespace

void Transfer::State::Start() {
    if (!handle || !IsWellFormed(request)) return Fail(ErrorKind::Other, "Malformed request");
    const auto addHeader = [&](const std::string& line) {
        // Released first, because append returns the same head for a list that has entries, and
        // reset would then free the very list it is to keep.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    // "Name;" is how curl spells an empty header, and "Expect:" saves a round trip before large bodies.
    for (const auto& [name, value] : request.headers) addHeader(value.empty() ? name + ";" : name + ": " + value);
    addHeader("Expect:");
    Configure();
    Pool::Shared().Add(*this);
}

// Curl keeps pointers to this State, its header list and its body, so they must stay in place
// until the transfer has left the pool.
void Transfer::State::Configure() {
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, ProtocolsFor(request));
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &OnData);
    set(CURLOPT_WRITEDATA, this);
    const std::string_view address = request.url;
    if (text::Contains(address.substr(0, address.find('/', std::size("https://"))), "//127.0.0.1")) {
        set(CURLOPT_NOPROXY, "127.0.0.1");
    }
    // The size is set explicitly, so a body may contain NUL bytes.
    if (request.isPost) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.c_str());
    }
    // With a certificateCheck, curl's own chain and host checks are off and OnConnected decides
    // alone; redirects are not followed. Otherwise curl verifies and follows them, but an address
    // that starts with "https:" may lead only to https.
    if (request.certificateCheck) {
        set(CURLOPT_SSL_VERIFYPEER, 0L);
        set(CURLOPT_SSL_VERIFYHOST, 0L);
        set(CURLOPT_PREREQFUNCTION, &OnConnected);
        set(CURLOPT_PREREQDATA, this);
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    }
}

void Transfer::State::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A callback has already noted the reason, which says more than curl's code for an aborted
    // transfer. Next comes the status, so a 404 whose body broke off is still an HTTP error.
    if (!response.Ok()) return End();
    if (status >= 400) return Fail(ErrorKind::Http, fmt::format("HTTP/1.1 {}", status));
    switch (code) {
        case CURLE_OK: return End();
        case CURLE_SSL_CONNECT_ERROR: return Fail(ErrorKind::Network, kTlsFailureText);
        case CURLE_PEER_FAILED_VERIFICATION: return Fail(ErrorKind::Network, kCertificateRefusedText);
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return Fail(ErrorKind::Other, curl_easy_strerror(code));
        default: return Fail(ErrorKind::Network, curl_easy_strerror(code));
    }
}

void Transfer::State::Fail(ErrorKind kind, std::string_view error) {
    // The first outcome stands: an Abort or a destructor after the end leaves the result as it is.
    if (done) return;
    NoteError(*this, kind, error);
    End();
}

void Transfer::State::End() {
    done = true;
    // Part of a body is dropped when the transfer fails, but the body of an HTTP error stays for
    // the caller to read.
    if (!response.Ok() && !response.IsHttpError()) response.body.clear();
    Pool::Shared().Remove(*this);
}

bool Transfer::State::HasTimedOut() const {
    // With a timeout of 30, 12 seconds elapsed and 20 skipped make 32 and end the transfer. A
    // timeout of 0 or less means no limit.
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count() + skippedSeconds;
    return request.timeoutSeconds > 0 && seconds >= request.timeoutSeconds;
}

Request Request::Get(std::string url) {
    return {.url = std::move(url)};
}

Request Request::Post(std::string url, std::string body) {
    return {.url = std::move(url), .isPost = true, .body = std::move(body)};
}

Request Request::PostForm(std::string url, const Fields& form) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) pairs.push_back(codec::UrlEncode(name) + "=" + codec::UrlEncode(value));
    return Post(std::move(url), text::Join(pairs, "&"));
}

Transfer::Transfer(Request request) {
    // Must come before the State, whose initializer calls curl_easy_init.
    Pool::Shared();  // sets curl up
    // On the heap, so the addresses held by the pool and curl stay valid when the Transfer is
    // moved.
    mState = std::make_unique<State>();
    mState->request = std::move(request);
    mState->Start();
}

Transfer::Transfer(Transfer&&) noexcept = default;
Transfer& Transfer::operator=(Transfer&&) noexcept = default;
Transfer::~Transfer() = default;

bool Transfer::IsDone() {
    if (!mState->done) Pool::Shared().Poll();
    return mState->done;
}

float Transfer::Progress() const {
    if (mState->done) return 1;
    curl_off_t expected = 0;
    curl_easy_getinfo(mState->handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // An answer of unknown length must still show progress, because callers give up on one that stands still.
    constexpr double kTypicalBytes = 64 << 10;
    const auto received = static_cast<double>(mState->response.body.size());
    // A known length gives the plain share. With an unknown one, 64 KiB received give 0.5, and the
    // value keeps rising without reaching 1 before the end.
    return static_cast<float>(std::min(1.0, received / (expected > 0 ? expected : received + kTypicalBytes)));
}

void Transfer::Abort() {
    mState->Fail(ErrorKind::Network, "Request aborted");
}

const Response& Transfer::Result() const {
    return mState->response;
}

int TransfersInFlight() {
    return static_cast<int>(Pool::Shared().InFlight().size());
}

bool Settle(std::chrono::milliseconds patience) {
    Pool& pool = Pool::Shared();
    // Patience is counted per transfer and across calls: one that has used 60 ms of 100 is awaited
    // for 40 more. Those that use it up stay in flight, and a patience of 0 only polls once.
    const auto isAwaited = [&](const Transfer::State* transfer) { return transfer->waitedFor < patience; };
    if (!pool.InFlight().empty()) pool.Poll();
    while (std::ranges::any_of(pool.InFlight(), isAwaited)) {
        const auto before = Clock::now();
        pool.WaitForActivity();
        pool.Poll();
        for (Transfer::State* transfer : pool.InFlight()) transfer->waitedFor += Clock::now() - before;
    }
    return pool.InFlight().empty();
}

void SkipTime(double seconds) {
    // Ages only the transfers now in flight; the next Poll fails those that this takes past their
    // timeout.
    for (Transfer::State* transfer : Pool::Shared().InFlight()) transfer->skippedSeconds += seconds;
}

}  // namespace wb::net
