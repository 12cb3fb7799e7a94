// Reads a save file written by the game with the runtime's own binary
// formatter and checks every member; then writes one the game must read.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace Veltrane
{
    [Serializable]
    public class SavedDataContainer
    {
        public int hash;
        public string json;
        public bool Restored { get; set; }
    }

    [Serializable]
    public class GlobalSave
    {
        public string buildId;
        public int levelId;
        public SavedDataContainer[] saveObjects;
        public List<SavedDataContainer> saveObjectsList;
        public float gameTime;
        public DateTime lastExitTime;
        public float lastFlushTime;
        public float Time { get; set; }
    }
}

// Maps whatever library the file names onto this program's own classes.
class LibraryBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        string here = typeof(Veltrane.GlobalSave).Assembly.FullName;
        if (typeName.StartsWith("Veltrane."))
            return typeof(Veltrane.GlobalSave).Assembly.GetType(typeName, true);
        int open = typeName.IndexOf("[[Veltrane.");
        if (open >= 0)
        {
            int comma = typeName.IndexOf(',', open);
            int close = typeName.IndexOf("]]", open);
            typeName = typeName.Substring(0, comma + 1) + " " + here + typeName.Substring(close);
        }
        return Type.GetType(typeName + ", " + assemblyName, true);
    }
}

static class Checker
{
    static int failures = 0;

    static void Expect(bool ok, string what)
    {
        if (!ok) { Console.Error.WriteLine("MISMATCH: " + what); failures++; }
    }

    static void ExpectEntry(Veltrane.SavedDataContainer e, int hash, string json, bool restored)
    {
        Expect(e != null, "entry present");
        if (e == null) return;
        Expect(e.hash == hash, "hash " + e.hash + " == " + hash);
        Expect(e.json == json, "json '" + e.json + "' == '" + json + "'");
        Expect(e.Restored == restored, "Restored of " + hash);
    }

    static int Check(string path)
    {
        var formatter = new BinaryFormatter { Binder = new LibraryBinder() };
        Veltrane.GlobalSave save;
        using (var stream = File.OpenRead(path)) save = (Veltrane.GlobalSave)formatter.Deserialize(stream);
        Expect(save.buildId == null, "buildId is null");
        Expect(save.levelId == 0, "levelId is 0");
        Expect(save.saveObjects != null && save.saveObjects.Length == 3, "three entries in the array");
        Expect(save.saveObjectsList != null && save.saveObjectsList.Count == 3, "three entries in the list");
        if (failures > 0) return 1;
        ExpectEntry(save.saveObjects[0], 1099313834, "{\"value\":3}", true);
        ExpectEntry(save.saveObjects[1], -1172237503, "{\"amount\":12}", false);
        ExpectEntry(save.saveObjects[2], 371857150, null, true);
        for (int i = 0; i < 3; i++)
            Expect(ReferenceEquals(save.saveObjects[i], save.saveObjectsList[i]), "array and list share entry " + i);
        Expect(save.saveObjectsList.Capacity == 4, "list capacity 4, was " + save.saveObjectsList.Capacity);
        Expect(save.gameTime == 12.5f, "gameTime");
        Expect(save.lastExitTime.Kind == DateTimeKind.Local, "lastExitTime is local");
        Expect(save.lastExitTime.Ticks == 638000000000000000L, "lastExitTime ticks " + save.lastExitTime.Ticks);
        Expect(save.lastFlushTime == 3.0f, "lastFlushTime");
        Expect(save.Time == 4.0f, "Time");
        Console.WriteLine(failures == 0 ? "checker: our file reads back member for member" : "checker: mismatches");
        return failures == 0 ? 0 : 1;
    }

    static int Write(string path)
    {
        string shared = "{\"value\":0.5}";
        var a = new Veltrane.SavedDataContainer { hash = 5, json = shared, Restored = true };
        var b = new Veltrane.SavedDataContainer { hash = -6, json = shared, Restored = false };
        var c = new Veltrane.SavedDataContainer { hash = 7, json = "{\"saveCost\":[{\"currency\":1,\"amount\":2}]}" };
        var list = new List<Veltrane.SavedDataContainer>(9) { a, b, c };
        var save = new Veltrane.GlobalSave
        {
            buildId = "mono",
            levelId = 7,
            saveObjects = new[] { a, b, c, null },
            saveObjectsList = list,
            gameTime = 1.25f,
            lastExitTime = new DateTime(638000000000000000L, DateTimeKind.Local),
            lastFlushTime = 2.5f,
            Time = 3.5f,
        };
        var formatter = new BinaryFormatter();
        using (var stream = File.Create(path)) formatter.Serialize(stream, save);
        Console.WriteLine("checker: wrote " + path);
        return 0;
    }

    static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "check") return Check(args[1]);
        if (args.Length == 2 && args[0] == "write") return Write(args[1]);
        Console.Error.WriteLine("usage: checker check|write <file>");
        return 2;
    }
}
