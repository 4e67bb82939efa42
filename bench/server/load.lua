-- wrk script: each connection's thread creates its share of users (phase "users") or gives
-- each of them a score (phase "scores"), then stops. Arguments: phase, users per thread.
-- `prefix` is set per thread by setup(), so it must stay a global of the thread's script.
local threads = {}
local counter, quota, phase = 0, 0, "users"

function setup(thread)
    thread:set("prefix", "bench" .. #threads)
    table.insert(threads, thread)
end

function init(args)
    phase = args[1]
    quota = tonumber(args[2])
    math.randomseed(os.time() + #prefix)
end

function request()
    counter = counter + 1
    if counter > quota then
        wrk.thread:stop()
    end
    local id = prefix .. "-" .. counter .. "_QX"
    if phase == "users" then
        return wrk.format("POST", "/v1/qx/new-user", {["Content-Type"] = "application/json"},
            '{"qxUserId":"' .. id .. '","qxNickName":"벤치' .. counter .. '"}')
    end
    return wrk.format("POST", "/v1/qx/save-high-score", {["Content-Type"] = "application/json"},
        '{"qxUserId":"' .. id .. '","qxLastScore":' .. math.random(0, 200000) .. '}')
end
