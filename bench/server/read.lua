-- wrk script: GETs `path` with a userId drawn at random from the loaded users, sending that
-- user's device secret. Arguments: path, the folder of device secrets load.lua wrote.
local path
local users = {}

function init(args)
    path = args[1]
    local listing = io.popen('ls "' .. args[2] .. '"')
    for name in listing:lines() do
        for line in io.lines(args[2] .. "/" .. name) do
            local id, secret = line:match("^(%S+) (%S+)$")
            if id then table.insert(users, {id, secret}) end
        end
    end
    listing:close()
    math.randomseed(os.time() + wrk.thread:get("id"))
end

local ids = 0
function setup(thread)
    thread:set("id", ids)
    ids = ids + 1
end

function request()
    local user = users[math.random(1, #users)]
    return wrk.format("GET", path .. "?userId=" .. user[1], {["X-Qx-Device-Secret"] = user[2]})
end
