<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Headliner developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!--
  rss091.xsl - reads feeds whose root element is "rss": RSS 0.91, 0.92 and
  2.0, and the sloppy variants met in practice (an RSS 2.0 document that puts
  its elements in a default namespace, items written beside the channel
  instead of inside it: the reader moves those into the nearest channel
  before them before this sheet runs, so the sheet only looks inside each
  channel and stays linear in the document).

  Writes the normalised news document the reader parses:

    <rdf:RDF>                       root, in the RDF syntax namespace
      <channel>                     one per rss/channel, RSS 0.90 namespace
        <title/> <link/> <description/>   each only when the feed has it
        <lastBuildDate/>            only when the feed carries a date
        <item> <title/> <link/> <description/>
          <hl:guid/>                the item's first guid, when it has words
          <hl:date/>                the item's pubDate or dc:date, when present
          <hl:enclosure url="" type="" length=""/> ...  enclosure, media:content
        </item> ...
      </channel>
    </rdf:RDF>

  Output elements are unprefixed in the RSS 0.90 namespace, the same form the
  day cache uses, because the reader finds them by their name as written.
  Everything is copied as text: a description holding escaped HTML stays
  escaped text.
-->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:content="http://purl.org/rss/1.0/modules/content/"
    xmlns:media="http://search.yahoo.com/mrss/"
    xmlns:hl="urn:x-headliner:day-file"
    xmlns="http://my.netscape.com/rdf/simple/0.9/"
    exclude-result-prefixes="dc content media">

  <!-- The reader takes the result tree as it is; nobody reads it as text. -->
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

  <!-- The feed's own namespace: none for a plain RSS document, the default
       namespace of a sloppy one. Fields are matched by local name inside it,
       so that extension elements (atom:link, dc:title...) never stand in for
       the real ones. -->
  <xsl:variable name="feedNs" select="namespace-uri(/*)"/>

  <!-- Always exactly one root element, so a document without channels still
       transforms into a well-formed (channel-less) result. -->
  <xsl:template match="/">
    <rdf:RDF>
      <xsl:choose>
        <!-- Almost every feed has no namespace of its own: plain names then
             match directly, without a function call for every child of
             every item. The plain templates give what the general ones give
             for such a feed. -->
        <xsl:when test="$feedNs = ''">
          <xsl:apply-templates select="*[local-name() = 'rss']/channel" mode="plain"/>
        </xsl:when>
        <xsl:otherwise>
          <xsl:apply-templates
              select="*[local-name() = 'rss']/*[local-name() = 'channel' and namespace-uri() = $feedNs]"/>
        </xsl:otherwise>
      </xsl:choose>
    </rdf:RDF>
  </xsl:template>

  <!-- Each item is written out here rather than through a template or
       itemFields: per item, template calls and parameters cost more than the
       item itself. Same result as the general templates below. -->
  <xsl:template match="channel" mode="plain">
    <channel>
      <xsl:call-template name="channelFields">
        <xsl:with-param name="title" select="title[1]"/>
        <xsl:with-param name="link" select="link[1]"/>
        <xsl:with-param name="description" select="description[1]"/>
        <xsl:with-param name="candidates" select="lastBuildDate | pubDate | dc:date"/>
      </xsl:call-template>
      <xsl:for-each select="item">
        <item>
          <title><xsl:value-of select="normalize-space(title)"/></title>
          <link>
            <xsl:choose>
              <xsl:when test="normalize-space(link)"><xsl:value-of select="normalize-space(link)"/></xsl:when>
              <xsl:otherwise>
                <xsl:value-of select="normalize-space(guid[not(@isPermaLink = 'false')])"/>
              </xsl:otherwise>
            </xsl:choose>
          </link>
          <description>
            <xsl:choose>
              <xsl:when test="normalize-space(description)"><xsl:value-of select="description"/></xsl:when>
              <xsl:otherwise><xsl:value-of select="content:encoded"/></xsl:otherwise>
            </xsl:choose>
          </description>
          <xsl:call-template name="itemExtras">
            <xsl:with-param name="guid" select="guid[1]"/>
            <xsl:with-param name="published" select="pubDate[normalize-space()][1]"/>
            <xsl:with-param name="enclosures" select="enclosure | media:content"/>
          </xsl:call-template>
        </item>
      </xsl:for-each>
    </channel>
  </xsl:template>

  <xsl:template match="*[local-name() = 'channel']">
    <channel>
      <xsl:call-template name="channelFields">
        <xsl:with-param name="title" select="*[local-name() = 'title' and namespace-uri() = $feedNs][1]"/>
        <xsl:with-param name="link" select="*[local-name() = 'link' and namespace-uri() = $feedNs][1]"/>
        <xsl:with-param name="description"
            select="*[local-name() = 'description' and namespace-uri() = $feedNs][1]"/>
        <xsl:with-param name="candidates"
            select="*[(local-name() = 'lastBuildDate' or local-name() = 'pubDate') and namespace-uri() = $feedNs]
                    | dc:date"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[local-name() = 'item' and namespace-uri() = $feedNs]"/>
    </channel>
  </xsl:template>

  <xsl:template match="*[local-name() = 'item']">
    <xsl:call-template name="itemFields">
      <xsl:with-param name="title" select="*[local-name() = 'title' and namespace-uri() = $feedNs]"/>
      <xsl:with-param name="link" select="normalize-space(*[local-name() = 'link' and namespace-uri() = $feedNs])"/>
      <xsl:with-param name="guids" select="*[local-name() = 'guid' and namespace-uri() = $feedNs]"/>
      <xsl:with-param name="description" select="*[local-name() = 'description' and namespace-uri() = $feedNs]"/>
      <xsl:with-param name="encoded" select="content:encoded"/>
      <xsl:with-param name="published"
          select="*[local-name() = 'pubDate' and namespace-uri() = $feedNs][normalize-space()][1]"/>
      <xsl:with-param name="enclosures"
          select="*[local-name() = 'enclosure' and namespace-uri() = $feedNs] | media:content"/>
    </xsl:call-template>
  </xsl:template>

  <!-- The fields of a channel: a field the channel leaves out or blank is
       left out here too, so that when a feed holds a second channel element
       it keeps what the first one said. -->
  <xsl:template name="channelFields">
    <xsl:param name="title"/>
    <xsl:param name="link"/>
    <xsl:param name="description"/>
    <xsl:param name="candidates"/>
    <xsl:if test="normalize-space($title)">
      <title><xsl:value-of select="normalize-space($title)"/></title>
    </xsl:if>
    <xsl:if test="normalize-space($link)">
      <link><xsl:value-of select="normalize-space($link)"/></link>
    </xsl:if>
    <xsl:if test="normalize-space($description)">
      <description><xsl:value-of select="$description"/></description>
    </xsl:if>
    <!-- RSS 0.91 knows lastBuildDate and pubDate; many 2.0 feeds carry only
         pubDate or dc:date. With none of them the element is left out and
         the reader stamps the channel with the time it was read. -->
    <xsl:call-template name="dateElement">
      <xsl:with-param name="candidates" select="$candidates"/>
    </xsl:call-template>
  </xsl:template>

  <!-- Picks the first non-blank date in order of preference: lastBuildDate,
       then pubDate, then dc:date (document order does not decide). -->
  <xsl:template name="dateElement">
    <xsl:param name="candidates"/>
    <xsl:variable name="built" select="$candidates[local-name() = 'lastBuildDate'][normalize-space()][1]"/>
    <xsl:variable name="published" select="$candidates[local-name() = 'pubDate'][normalize-space()][1]"/>
    <xsl:variable name="dated" select="$candidates[local-name() = 'date'][normalize-space()][1]"/>
    <xsl:choose>
      <xsl:when test="$built">
        <lastBuildDate><xsl:value-of select="normalize-space($built)"/></lastBuildDate>
      </xsl:when>
      <xsl:when test="$published">
        <lastBuildDate><xsl:value-of select="normalize-space($published)"/></lastBuildDate>
      </xsl:when>
      <xsl:when test="$dated">
        <lastBuildDate><xsl:value-of select="normalize-space($dated)"/></lastBuildDate>
      </xsl:when>
    </xsl:choose>
  </xsl:template>

  <!-- One item. A guid is a permanent link unless it says
       isPermaLink="false"; RSS 2.0 items often have a guid and no link.
       Feeds that publish only the full text put it in content:encoded. -->
  <xsl:template name="itemFields">
    <xsl:param name="title"/>
    <xsl:param name="link"/>
    <xsl:param name="guids"/>
    <xsl:param name="description"/>
    <xsl:param name="encoded"/>
    <xsl:param name="published"/>
    <xsl:param name="enclosures"/>
    <item>
      <title><xsl:value-of select="normalize-space($title)"/></title>
      <link>
        <xsl:choose>
          <xsl:when test="$link != ''"><xsl:value-of select="$link"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="normalize-space($guids[not(@isPermaLink = 'false')])"/></xsl:otherwise>
        </xsl:choose>
      </link>
      <description>
        <xsl:choose>
          <xsl:when test="normalize-space($description) != ''"><xsl:value-of select="$description"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="$encoded"/></xsl:otherwise>
        </xsl:choose>
      </description>
      <xsl:call-template name="itemExtras">
        <xsl:with-param name="guid" select="$guids[1]"/>
        <xsl:with-param name="published" select="$published"/>
        <xsl:with-param name="enclosures" select="$enclosures"/>
      </xsl:call-template>
    </item>
  </xsl:template>

  <!-- The item's first guid, whether a link or not: it names the story;
       its date as the feed wrote it, pubDate before dc:date; and the files
       it carries: an enclosure's url, type and length, a media:content's
       url and type; one without an address is left out. -->
  <xsl:template name="itemExtras">
    <xsl:param name="guid"/>
    <xsl:param name="published"/>
    <xsl:param name="enclosures"/>
    <xsl:variable name="dated" select="dc:date[normalize-space()][1]"/>
    <xsl:if test="normalize-space($guid)">
      <hl:guid><xsl:value-of select="normalize-space($guid)"/></hl:guid>
    </xsl:if>
    <xsl:choose>
      <xsl:when test="$published"><hl:date><xsl:value-of select="normalize-space($published)"/></hl:date></xsl:when>
      <xsl:when test="$dated"><hl:date><xsl:value-of select="normalize-space($dated)"/></hl:date></xsl:when>
    </xsl:choose>
    <xsl:for-each select="$enclosures[normalize-space(@url)]">
      <hl:enclosure url="{normalize-space(@url)}" type="{normalize-space(@type)}">
        <xsl:if test="local-name() = 'enclosure'">
          <xsl:attribute name="length"><xsl:value-of select="normalize-space(@length)"/></xsl:attribute>
        </xsl:if>
      </hl:enclosure>
    </xsl:for-each>
  </xsl:template>

</xsl:stylesheet>
