-- wrk script: GETs `path` with a userId drawn at random from the loaded users.
-- Arguments: path, threads used by the load, users per thread.
local path, loaders, quota

function init(args)
    path = args[1]
    loaders = tonumber(args[2])
    quota = tonumber(args[3])
    math.randomseed(os.time())
end

function request()
    local id = "bench" .. math.random(1, loaders) .. "-" .. math.random(1, quota) .. "_QX"
    return wrk.format("GET", path .. "?userId=" .. id)
end
