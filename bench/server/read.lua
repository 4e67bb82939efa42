-- wrk script: GETs `path` with a userId drawn at random from the loaded users.
-- Arguments: path, loaders used by the load, users per loader. The loaders' ids are
-- bench0 .. bench(loaders - 1), as load.lua names them.
local path, loaders, quota

function init(args)
    path = args[1]
    loaders = tonumber(args[2])
    quota = tonumber(args[3])
    math.randomseed(os.time() + wrk.thread:get("id"))
end

local ids = 0
function setup(thread)
    thread:set("id", ids)
    ids = ids + 1
end

function request()
    local id = "bench" .. math.random(0, loaders - 1) .. "-" .. math.random(1, quota) .. "_QX"
    return wrk.format("GET", path .. "?userId=" .. id)
end
