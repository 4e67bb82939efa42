-- wrk script: each connection's thread creates its share of users, then stops. Arguments:
-- phase ("users"), users per thread, a folder for the device secrets. `prefix` is set per
-- thread by setup(), so it must stay a global of the thread's script. Run with one connection per thread: the next
-- id follows the answers received, because wrk also calls request() once on its own to
-- check the script, and a counter kept in request() would skip the first user.
-- It writes "id secret" lines to FOLDER/PREFIX, which the read scripts use.
local threads = {}
local answered, quota = 0, 0
local secretsFile = nil

function setup(thread)
    thread:set("prefix", "bench" .. #threads)
    table.insert(threads, thread)
end

function init(args)
    quota = tonumber(args[2])
    secretsFile = io.open(args[3] .. "/" .. prefix, "a")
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
    return wrk.format("POST", "/v1/qx/new-user", {["Content-Type"] = "application/json"},
        '{"qxUserId":"' .. id .. '","qxNickName":"벤치' .. counter .. '"}')
end
