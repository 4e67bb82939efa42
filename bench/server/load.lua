-- wrk script: each connection's thread creates its share of users (phase "users") or gives
-- each of them a score of at least 1 (phase "scores"), then stops. Arguments: phase, users
-- per thread, a folder for the device secrets. `prefix` is set per thread by setup(), so it
-- must stay a global of the thread's script. Run with one connection per thread: the next
-- id follows the answers received, because wrk also calls request() once on its own to
-- check the script, and a counter kept in request() would skip the first user.
-- The users phase writes "id secret" lines to FOLDER/PREFIX; the scores phase reads them.
local threads = {}
local answered, quota, phase = 0, 0, "users"
-- Scores are drawn from a range wide enough that a million players mostly differ.
local kMaxScore = 20000000
local secretsFile, secrets = nil, {}

function setup(thread)
    thread:set("loader", #threads)
    thread:set("prefix", "bench" .. #threads)
    table.insert(threads, thread)
end

function init(args)
    phase = args[1]
    quota = tonumber(args[2])
    local path = args[3] .. "/" .. prefix
    if phase == "users" then
        secretsFile = io.open(path, "a")
    else
        for line in io.lines(path) do
            local id, secret = line:match("^(%S+) (%S+)$")
            if id then secrets[id] = secret end
        end
    end
    -- Each loader its own seed: seeded alike, every loader would draw the same scores.
    math.randomseed(os.time() * 1000 + loader * 7919)
end

function response(status, headers)
    answered = answered + 1
    local secret = headers["X-Qx-Device-Secret"]
    if secretsFile and secret then
        secretsFile:write(prefix .. "-" .. answered .. "_QX " .. secret .. "\n")
        secretsFile:flush()
    end
end

function request()
    local counter = answered + 1
    if counter > quota then
        -- The request asked for while stopping changes nothing.
        wrk.thread:stop()
        return wrk.format("GET", "/v1/qx/current-time")
    end
    local id = prefix .. "-" .. counter .. "_QX"
    if phase == "users" then
        return wrk.format("POST", "/v1/qx/new-user", {["Content-Type"] = "application/json"},
            '{"qxUserId":"' .. id .. '","qxNickName":"벤치' .. counter .. '"}')
    end
    return wrk.format("POST", "/v1/qx/save-high-score",
        {["Content-Type"] = "application/json", ["X-Qx-Device-Secret"] = secrets[id] or ""},
        '{"qxUserId":"' .. id .. '","qxLastScore":' .. math.random(1, kMaxScore) .. '}')
end
